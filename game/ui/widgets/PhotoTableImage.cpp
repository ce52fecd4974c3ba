/*
 * Composes a photo mission's table from sprite frames and keeps it in step with one design record
 * per item type. Both factories end in setup, which fills the records, then builds the sweets,
 * then the item layers. Later edits change the record first and then update the affected layer,
 * since the sweets and deco pictures are chosen by reading the dish record and dishesFrontImg.
 * Dishes 11 and 12 are the special case: they alter sweets frames on missions 4 to 6, and on
 * mission 6 they are also split into a back and a front part.
 */
#include "ui/widgets/PhotoTableImage.h"

#include <cstdio>

#include "app/Game.h"
#include "engine/base/Log.h"
#include "engine/scene/Sprite.h"
#include "model/data/PhotoItemData.h"
#include "model/data/PhotoItemTypeData.h"
#include "model/data/PhotoMissionData.h"
#include "model/managers/GameManager.h"
#include "model/managers/PhotoMissionManager.h"
#include "model/objects/PhotoMission.h"

using namespace engine;

namespace {
// The pattern must take a string, an int and a string in that order; a result over 95 characters
// is cut.
std::string format(const char* pattern, const std::string& a, int n, const char* suffix = "") {
    char name[96];
    std::snprintf(name, sizeof name, pattern, a.c_str(), n, suffix);
    return name;
}
GameConstant::PhotoItemType typeAt(int t) { return static_cast<GameConstant::PhotoItemType>(t); }
}  // namespace

PhotoTableImage* PhotoTableImage::create(int missionId) {
    auto* table = new PhotoTableImage();
    if (!table->init()) {
        delete table;
        return nullptr;
    }
    table->autorelease();
    table->setup(missionId, {}, true);
    return table;
}

PhotoTableImage* PhotoTableImage::create(PhotoMission* mission) {
    if (!mission) return nullptr;
    std::vector<const PhotoItemDesignInform*> informs;
    // Keeps just the slots that hold an item; setup copies the records, so the table does not hold
    // on to these pointers.
    for (int t = 0; t < kTypeCount; ++t) {
        const PhotoItemDesignInform* inform = mission->getPhotoItemDesignInform(typeAt(t));
        if (inform && inform->getPhotoItemData()) informs.push_back(inform);
    }
    auto* table = new PhotoTableImage();
    if (!table->init()) {
        delete table;
        return nullptr;
    }
    table->autorelease();
    table->setup(mission->getPhotoMissionData()->getIndex(), informs, false);
    return table;
}

PhotoTableImage::~PhotoTableImage() = default;

// A type out of range gives an empty name rather than a read past the array; for mission 4, number
// 3, wide, the result is photo_item_4/, the type's name, then _03_wide.png.
std::string PhotoTableImage::itemFrameName(int missionId, int type, int number, bool wide) {
    char folder[32];
    std::snprintf(folder, sizeof folder, "photo_item_%d/", missionId);
    const char* name = type >= 0 && type < kTypeCount ? GameConstant::GAME_PHOTO_ITEM_TYPE_NAME_ARRAY[type] : "";
    return std::string(folder) + format("%s_%02d%s.png", name, number, wide ? "_wide" : "");
}

std::string PhotoTableImage::typeName(int type) const { return GameConstant::GAME_PHOTO_ITEM_TYPE_NAME_ARRAY[type]; }

// Layer 1 maps to z 2000 and layer 18 to 2017, level with the lowest sweets. Missing data counts
// as layer 0, giving 1999, below every sweets picture.
int PhotoTableImage::layerZ(int type) const {
    PhotoItemTypeData* data = photoMissionManager ? photoMissionManager->getPhotoItemTypeData(typeAt(type)) : nullptr;
    const int layer = data ? data->getLayer(photoMissionIndex) : 0;
    if (layer == 0) {
        // Static, so the message comes once per run of the program, not once per table.
        static bool logged = false;
        if (!logged) {
            logged = true;
            log("PhotoTableImage", "type %d has no layer for photo mission %d; drawn under the sweets", type,
                photoMissionIndex);
        }
    }
    return 2000 + layer - 1;
}

bool PhotoTableImage::allowed(int type) const {
    return photoMissionManager && photoMissionManager->hasPhotoItemType(photoMissionIndex, typeAt(type));
}

bool PhotoTableImage::showsThumbnail(int type) const {
    if (!isEditable || !photoMissionManager) return false;
    PhotoItemTypeData* data = photoMissionManager->getPhotoItemTypeData(typeAt(type));
    return data && data->isShowThumbnail() && allowed(type);
}

Sprite* PhotoTableImage::addPicture(const std::string& frame, int z) {
    Sprite* s = Sprite::createWithSpriteFrameName(frame);
    addChild(s, z);
    return s;
}

void PhotoTableImage::setup(int missionId, const std::vector<const PhotoItemDesignInform*>& informs, bool editable) {
    photoMissionManager = Game::getInstance()->getGameManager()->photoMissionManager;
    isEditable = editable;
    photoMissionIndex = missionId;
    // Each slot gets a fresh record before any copying, because the other methods use the records
    // without a null check.
    for (auto& inform : designInforms) inform = std::make_unique<PhotoItemDesignInform>();
    for (const PhotoItemDesignInform* inform : informs) {
        if (!inform || !inform->getPhotoItemData()) continue;
        const int t = inform->getPhotoItemData()->getPhotoItemType();
        // Copied by value: later edits leave the caller's record alone, and of two records with
        // the same type the last wins.
        if (t >= 0 && t < kTypeCount) *designInforms[t] = *inform;
    }
    char folder[32];
    std::snprintf(folder, sizeof folder, "photo_item_%d/", missionId);
    imageFolder = folder;

    // Not added as a child; it only lends the table the size of the mat_01 frame.
    Sprite* measure = Sprite::createWithSpriteFrameName(framed("mat_01.png"));
    setContentSize(measure->getContentSize());
    refreshSweetsImage();

    for (int t = 0; t < kTypeCount; ++t) {
        PhotoItemDesignInform* inform = designInforms[t].get();
        PhotoItemData* item = inform->getPhotoItemData();
        std::string name;
        if (item) {
            name = framed(format("%s_%02d%s.png", typeName(t), item->getImageIndex(), inform->isZoom() ? "_wide" : ""));
        } else if (showsThumbnail(t)) {
            // Left without the folder here, unlike an item's name; the last branch below adds it.
            name = "thumbnail_" + typeName(t) + ".png";
        } else {
            continue;
        }
        // A two-part dish puts its back at 2003 and its front at the dish type's own layer, so
        // pictures with a z between the two appear inside it.
        if (t == GameConstant::PHOTO_ITEM_TYPE_DISHES && item && twoPartDish(item->getImageIndex())) {
            itemImgs[t] = addPicture(framed(format("%sdishes_%02d_back.png", "", item->getImageIndex())), 2003);
            dishesFrontImg = addPicture(framed(format("%sdishes_%02d_front.png", "", item->getImageIndex())), layerZ(t));
        } else if (t == GameConstant::PHOTO_ITEM_TYPE_DECO && item && dishesFrontImg) {
            // Here dishesFrontImg was set by an earlier round of this loop, so the branch relies
            // on dishes coming before deco in the enum.
            itemImgs[t] = addPicture(framed(format("%sdeco_%02d_dishes_11_12.png", "", item->getImageIndex())), layerZ(t));
        } else {
            itemImgs[t] = addPicture(item ? name : framed(name), layerZ(t));
        }
        itemImgs[t]->setFlippedX(inform->isFlip());
    }
}

int PhotoTableImage::placedDishNumber() const {
    PhotoItemData* dish = designInforms[GameConstant::PHOTO_ITEM_TYPE_DISHES]->getPhotoItemData();
    return dish ? dish->getImageIndex() : 0;
}

// Can be called again after any dish change: frames that depend on the dish are swapped and the
// rest are built once. With dish 11, mission 4 shows sweets_01_dishes_11.png; with dish 3, plain
// sweets_01.png.
void PhotoTableImage::refreshSweetsImage() {
    const int dish = placedDishNumber();
    const bool dish1112 = dish == 11 || dish == 12;
    auto replace = [this](int k, const std::string& frame, int z) {
        if (sweetsImgs[k]) sweetsImgs[k]->removeFromParent();
        sweetsImgs[k] = addPicture(framed(frame), z);
    };
    auto once = [this](int k, const char* frame, int z) {
        if (!sweetsImgs[k]) sweetsImgs[k] = addPicture(framed(frame), z);
    };
    char name[48];
    if (photoMissionIndex == 4 || photoMissionIndex == 5) {
        std::snprintf(name, sizeof name, "sweets_01_dishes_%d.png", dish);
        replace(0, dish1112 ? name : "sweets_01.png", 2018);
        once(1, "sweets_02.png", 2017);
    } else if (photoMissionIndex == 6) {
        once(0, "sweets_01.png", 2017);
        once(2, "sweets_03.png", 2018);
        std::snprintf(name, sizeof name, "sweets_02_dishes_%d.png", dish);
        replace(1, dish1112 ? name : "sweets_02.png", 2019);
        once(3, "sweets_04.png", 2032);
    } else {
        once(0, "sweets.png", 2017);
    }
}

void PhotoTableImage::clearLayer(int type) {
    if (itemImgs[type]) itemImgs[type]->removeFromParent();
    // Removal can free the sprite, so the pointer must not be kept.
    itemImgs[type] = nullptr;
}

// An empty deco slot, or one showing a thumbnail, is left as it is; otherwise the new picture
// takes the old one's z-order.
void PhotoTableImage::replaceDecoPicture(const std::string& frame) {
    const int deco = GameConstant::PHOTO_ITEM_TYPE_DECO;
    if (!designInforms[deco]->getPhotoItemData() || !itemImgs[deco]) return;
    const int z = itemImgs[deco]->getLocalZOrder();
    clearLayer(deco);
    itemImgs[deco] = addPicture(frame, z);
}

void PhotoTableImage::dropTwoPartDish() {
    if (!dishesFrontImg) return;
    dishesFrontImg->removeFromParent();
    dishesFrontImg = nullptr;
    PhotoItemData* deco = designInforms[GameConstant::PHOTO_ITEM_TYPE_DECO]->getPhotoItemData();
    if (deco) replaceDecoPicture(framed(format("%sdeco_%02d.png", "", deco->getImageIndex())));
}

void PhotoTableImage::setPhotoItemData(PhotoItemData* item) {
    if (!item) return;
    const int t = item->getPhotoItemType();
    if (t < 0 || t >= kTypeCount) return;
    PhotoItemDesignInform* inform = designInforms[t].get();
    // Stored first, because refreshSweetsImage at the end reads the dish from this record.
    inform->setPhotoItemData(item);
    clearLayer(t);
    const bool dishes = t == GameConstant::PHOTO_ITEM_TYPE_DISHES;
    // The old front part goes before the new dish is drawn. Going from dish 11 to 12, the deco
    // turns plain here and then back to its dishes_11_12 frame below.
    if (dishes && photoMissionIndex == 6) dropTwoPartDish();
    if (dishes && twoPartDish(item->getImageIndex())) {
        itemImgs[t] = addPicture(framed(format("%sdishes_%02d_back.png", "", item->getImageIndex())), 2003);
        dishesFrontImg = addPicture(framed(format("%sdishes_%02d_front.png", "", item->getImageIndex())), layerZ(t));
        PhotoItemData* deco = designInforms[GameConstant::PHOTO_ITEM_TYPE_DECO]->getPhotoItemData();
        if (deco) replaceDecoPicture(framed(format("%sdeco_%02d_dishes_11_12.png", "", deco->getImageIndex())));
    } else if (t == GameConstant::PHOTO_ITEM_TYPE_DECO && dishesFrontImg) {
        itemImgs[t] = addPicture(framed(format("%s_%02d_dishes_11_12.png", typeName(t), item->getImageIndex())), layerZ(t));
    } else {
        itemImgs[t] = addPicture(
            framed(format("%s_%02d%s.png", typeName(t), item->getImageIndex(), inform->isZoom() ? "_wide" : "")), layerZ(t));
        itemImgs[t]->setFlippedX(inform->isFlip());
    }
    refreshSweetsImage();
}

void PhotoTableImage::removePhotoItemData(GameConstant::PhotoItemType type) {
    const int t = type;
    if (t < 0 || t >= kTypeCount) return;
    designInforms[t]->setPhotoItemData(nullptr);
    clearLayer(t);
    if (t == GameConstant::PHOTO_ITEM_TYPE_DISHES && photoMissionIndex == 6) dropTwoPartDish();
    // An emptied slot of an editable table falls back to its thumbnail, if its type has one,
    // mirrored as the record says.
    if (showsThumbnail(t)) {
        itemImgs[t] = addPicture(framed("thumbnail_" + typeName(t) + ".png"), layerZ(t));
        itemImgs[t]->setFlippedX(designInforms[t]->isFlip());
    }
    refreshSweetsImage();
}

void PhotoTableImage::setFlipItem(GameConstant::PhotoItemType type, bool flip) {
    if (type < 0 || type >= kTypeCount) return;
    designInforms[type]->setIsFlip(flip);
    if (itemImgs[type]) itemImgs[type]->setFlippedX(flip);
}

void PhotoTableImage::setZoomItem(GameConstant::PhotoItemType type, bool zoom) {
    if (type < 0 || type >= kTypeCount) return;
    designInforms[type]->setIsZoom(zoom);
    PhotoItemData* item = designInforms[type]->getPhotoItemData();
    // Swaps the frame on the existing sprite, so its z-order stays; a thumbnail is untouched
    // because its record has no item.
    if (item && itemImgs[type])
        itemImgs[type]->setSpriteFrame(
            framed(format("%s_%02d%s.png", typeName(type), item->getImageIndex(), zoom ? "_wide" : "")));
}

// A type the mission does not offer counts as filled. With both mat and back offered, either one
// will do.
bool PhotoTableImage::isSelectedAllRequiredItemType() const {
    auto ok = [this](int t) { return !allowed(t) || designInforms[t]->getPhotoItemData() != nullptr; };
    using namespace GameConstant;
    return ok(PHOTO_ITEM_TYPE_DISHES) && ok(PHOTO_ITEM_TYPE_CUP) && ok(PHOTO_ITEM_TYPE_COASTER) &&
           ok(PHOTO_ITEM_TYPE_CUTLERY) && (ok(PHOTO_ITEM_TYPE_MAT) || ok(PHOTO_ITEM_TYPE_BACK));
}

// The table keeps ownership, and changes made straight to the record do not redraw anything.
PhotoItemDesignInform* PhotoTableImage::getPhotoItemDesignInform(GameConstant::PhotoItemType type) const {
    return type >= 0 && type < kTypeCount ? designInforms[type].get() : nullptr;
}
