#pragma once
#include <functional>
#include <string>

#include "engine/base/Vec2.h"
#include "ui/core/UICustomPage.h"

namespace engine {
class Node;
}
class GameManager;
class ProductData;
class SmartButton;

// The outcome of one development: a failure page, or the product with its name, category
// tags and by-product. Its buttons wake when the entrance ends; the owner closes it.
class UICookDevelopResultPage : public UICustomPage {
public:
    using Callback = std::function<void()>;

    // Null for a product id that is neither -1 (a failure) nor a known product.
    static UICookDevelopResultPage* create(int productId, Callback close, Callback share);
    ~UICookDevelopResultPage() override;

    void closeBtnCallback();
    void shareBtnCallback();
    engine::Vec2 getConfirmBtnPosition() const;

    int getProductId() const { return productId_; }
    SmartButton* getConfirmBtn() const { return confirmBtn_; }
    SmartButton* getShareBtn() const { return shareBtn_; }
    // The category tag row (success page), the name label, the by-product group, or null.
    engine::Node* getTagRow() const { return tagRow_; }
    engine::Node* getNameLabel() const { return nameLabel_; }
    engine::Node* getByproductNode() const { return byproduct_; }
    engine::Node* getNotShowcaseMark() const { return notShowcase_; }
    const std::string& getTitleImage() const { return titleImage_; }

private:
    UICookDevelopResultPage() = default;
    bool setup(int productId, Callback close, Callback share);
    void createFailPage();
    void createSuccessPage(const std::string& title, const std::string& largeImage, ProductData* data,
                           bool notForShowcase, bool ingredientProduct, const std::string& byproductImage);
    void buildTags(ProductData* data, engine::Node* tagNode);
    // The China release's ad break after every 20th result.
    void scheduleInterstitial(float delay);

    GameManager* gameManager_ = nullptr;
    Callback closeCallback_, shareCallback_;
    int productId_ = -1;
    SmartButton* confirmBtn_ = nullptr;
    SmartButton* shareBtn_ = nullptr;
    engine::Node* tagRow_ = nullptr;
    engine::Node* nameLabel_ = nullptr;
    engine::Node* byproduct_ = nullptr;
    engine::Node* notShowcase_ = nullptr;
    std::string titleImage_;
};
