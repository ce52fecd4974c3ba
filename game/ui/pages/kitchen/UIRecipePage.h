#pragma once
#include <functional>

#include "ui/core/UICustomPage.h"

class SmartButton;

// The recipe book page the header's recipe button opens. Here: its close button and a create
// button for the first recipe the player knows; the lists come with the kitchen pages.
class UIRecipePage : public UICustomPage {
public:
    // The page with its close callback and the create callback that gets a product index
    // (autoreleased).
    static UIRecipePage* create(std::function<void()> close, std::function<void(int)> createProduct);

    // Rebuilds the page's lists for changed items, books and recipes.
    void refresh(bool items, bool books);
    // The one-time scroll hint and the book-search hint.
    void showScrollTutorial();
    void showSearchBookTutorial();

    void closeBtnCallback();
    void createBtnCallback(int productIndex);

    SmartButton* getCloseButton() const { return closeBtn_; }
    SmartButton* getCreateBtn() const { return createBtn_; }
    // The product the create button makes.
    int getCreateBtnProduct() const { return createBtnProduct_; }

    // Builds the page (the factory runs it once).
    void setup(const std::function<void()>& close, const std::function<void(int)>& createProduct);

private:

    std::function<void()> closeCallback_;
    std::function<void(int)> createCallback_;
    SmartButton* closeBtn_ = nullptr;
    SmartButton* createBtn_ = nullptr;
    int createBtnProduct_ = 1;
};
