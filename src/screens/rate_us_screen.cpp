/*
 * Offers a way back or on to the store; both buttons close the dialog.
 */
#include "screens/rate_us_screen.h"

#include "engine/assets/fields.h"
#include "engine/services/application.h"
#include "engine/ui/button.h"

namespace Pennick::Brindle::Gui {

void RateUsScreen::Describe(engine::TypeBuilder<RateUsScreen>& type) {
    type.RequiredField("backButton", &RateUsScreen::backButton)
        .RequiredField("rateUsButton", &RateUsScreen::rateUsButton);
}

engine::Task<> RateUsScreen::Init() {
    backButton->Clicks().Subscribe([this] { Close(); }).AddTo(ButtonBindings());
    rateUsButton->Clicks().Subscribe([this] { OpenStorePage(); }).AddTo(ButtonBindings());
    co_return;
}

void RateUsScreen::OpenStorePage() {
    namespace Application = engine::Application;
    // Address and id are joined with nothing between them, so the address must already end where
    // the id belongs. The dialog then closes without waiting for a result.
    Application::OpenLink(Application::StorePageAddress() + Application::Id());
    Close();
}

} // namespace Pennick::Brindle::Gui
