/*
 * Shows a certificate whose parts appear one after another around a sparkle animation, until OK
 * closes it. setup loads four sprite sheets, adds the parts invisible and starts their actions
 * together; the delays alone set the order, from the paper at once to the OK button after 2
 * seconds. closeBtnCallback unloads the sheets and then tells the owner.
 */
#include "ui/pages/office/UIDebtRepayCertPage.h"

#include <cstdio>
#include <string>
#include <vector>

#include "app/Game.h"
#include "engine/actions/Animate.h"
#include "engine/actions/CompositeActions.h"
#include "engine/actions/InstantActions.h"
#include "engine/actions/IntervalActions.h"
#include "engine/scene/Animation.h"
#include "engine/scene/Sprite.h"
#include "engine/scene/SpriteFrameCache.h"
#include "services/AudioManager.h"
#include "ui/pages/town/PageParts.h"
#include "widgets/SmartButton.h"

using namespace engine;

// Counts from 1 and gives "" outside 1 to 4. The array is static, so the pointer stays valid after
// the call.
const char* UIDebtRepayCertPage::sheetName(int n) {
    static const char* const names[] = {"artworks/Game/plist/effect_star_2-1.plist",
                                        "artworks/Game/plist/effect_star_2-2.plist",
                                        "artworks/Game/plist/effect_star_2-3.plist",
                                        "artworks/Game/plist/effect_star_2-4.plist"};
    return n >= 1 && n <= 4 ? names[n - 1] : "";
}

UIDebtRepayCertPage* UIDebtRepayCertPage::create(const std::function<void()>& close) {
    auto* page = new UIDebtRepayCertPage();
    if (!page->init()) {
        delete page;
        return nullptr;
    }
    page->setup(close);
    page->autorelease();
    return page;
}

void UIDebtRepayCertPage::setup(const std::function<void()>& close) {
    // The sheets go into the cache before any frame is asked for by name below; one that is
    // already loaded is not read again.
    SpriteFrameCache& frames = SpriteFrameCache::getInstance();
    for (int n = 1; n <= 4; ++n)
        if (!frames.isSpriteFramesWithFileLoaded(sheetName(n))) frames.addSpriteFramesWithFile(sheetName(n));
    setupBaseNode();
    closeCallback_ = close;
    setScale(1.0f);
    UICustomPage::setPosition(Vec2(Game::SCREEN_SIZE.width * 0.5f, Game::SCREEN_SIZE.height * 0.5f));

    Node* base = getBaseNode();
    Sprite* paper = pageparts::addFrame(base, "amount.png", Vec2(0, 0), 0);
    const Vec2 at = paper->getPosition();
    okButton_ = pageparts::addSmartButton(base, "btn_ok_off.png", "btn_ok_on.png", "", at + Vec2(0, -230), 2010,
                                          [this] { closeBtnCallback(); });
    Sprite* color = pageparts::addFrame(base, "pattern_color.png", at, 2002);
    Sprite* line = pageparts::addFrame(base, "pattern_line.png", at, 2005);
    Sprite* title = pageparts::addFrame(base, "debt_repayment.png", at + Vec2(0, 210), 2008);
    Sprite* first = pageparts::addFrame(base, "tx_debt_repayment_01.png", at + Vec2(0, 125), 2008);
    Sprite* second = pageparts::addFrame(base, "tx_debt_repayment_02.png", at + Vec2(0, -55), 2008);
    Sprite* sparkle = pageparts::addFrame(base, "ef_debt_repayment_01.png", at, 2010);
    // Passes the button's opacity on to its child pictures, so that the fade below reaches them.
    okButton_->setCascadeOpacityEnabled(true);
    // Parts with a delay would otherwise be visible before their turn.
    for (Node* node : std::vector<Node*>{paper, okButton_, color, line, title, first, second, sparkle})
        node->setOpacity(0);

    std::vector<std::string> names;
    for (int i = 1; i <= 16; ++i) {
        char name[40];
        std::snprintf(name, sizeof(name), "ef_debt_repayment_%02d.png", i);
        names.push_back(name);
    }
    Animation* animation = Animation::createWithFrameNames(names, 0.05f);

    paper->runAction(FadeIn::create(0.5f));
    line->runAction(FadeIn::create(0.5f));
    color->runAction(Sequence::create(DelayTime::create(0.3f), FadeIn::create(0.5f)));
    sparkle->runAction(Sequence::create(DelayTime::create(0.3f), FadeIn::create(0.3f)));
    // Sixteen frames of 0.05 seconds make a 0.8 second round, and six rounds last 4.8 seconds. The
    // fade-out below ends at 2.7 seconds, so the sparkle is gone before the rounds run out.
    sparkle->runAction(Sequence::create(DelayTime::create(0.3f), Repeat::create(Animate::create(animation), 6)));
    sparkle->runAction(Sequence::create(DelayTime::create(2.2f), FadeOut::create(0.5f)));
    // The title starts 110 lower and rises by the same 110 between 0.3 and 0.6 seconds, ending at
    // its place 210 above the centre. The two numbers must stay equal; the first text line does
    // the same with 55.
    title->setPosition(title->getPosition() + Vec2(0, -110));
    title->runAction(Sequence::create(DelayTime::create(0.3f), MoveBy::create(0.3f, Vec2(0, 110))));
    title->runAction(Sequence::create(DelayTime::create(0.3f), FadeIn::create(0.3f)));
    first->setPosition(first->getPosition() + Vec2(0, -55));
    first->runAction(Sequence::create(DelayTime::create(0.8f), MoveBy::create(0.3f, Vec2(0, 55))));
    first->runAction(Sequence::create(DelayTime::create(0.8f), FadeIn::create(0.3f)));
    second->runAction(Sequence::create(DelayTime::create(1.3f), FadeIn::create(0.3f)));
    // A fade of zero length makes the button appear at one stroke after 2 seconds.
    okButton_->runAction(Sequence::create(DelayTime::create(2.0f), FadeIn::create(0.f)));
}

void UIDebtRepayCertPage::closeBtnCallback() {
    AudioManager::getInstance()->stopSfx("");
    pageparts::playSfx("sfx_btn_normal");
    SpriteFrameCache& frames = SpriteFrameCache::getInstance();
    for (int n = 1; n <= 4; ++n) frames.removeSpriteFramesFromFile(sheetName(n));
    // The callback comes last because the owner may remove the page in it; no member is used
    // afterwards.
    if (closeCallback_) closeCallback_();
}
