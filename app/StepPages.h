#pragma once

// The pages of the Get Started tab's step page panel (MainWindow::PagePanel1),
// named after what each shows. The main window's layout hosts every step page
// on its number and the step driver selects them by these names, so that the
// two always agree. Pages 1, 2 and 10 to 18 hold nothing.
namespace StepPage {

// Step 1: UIStep1.
constexpr int Welcome = 0;
// Step 2: UIStep2.
constexpr int DriverAndPower = 3;
// Step 3: UIStep3.
constexpr int UsbConnection = 4;
// Step 4 when the full procedure stands in for the quick check: OneScreenIntro1.
constexpr int OneScreenIntro = 5;
// Step 5 when the full procedure stands in for the quick check: OneScreen1.
constexpr int OneScreenProcedure = 6;
// Step 6: UIStep9.
constexpr int Heating = 7;
// Step 7: UIStep10.
constexpr int LoadFilament = 8;
// Steps 4 and 5 with the quick check: SimpleLevelCheck1.
constexpr int QuickCheck = 9;
// The feeler-gauge levelling pages and their taper-gauge twins (UIStep4 and
// FourCorner1FeelerVask1, UIStep5 and FourCorner2FeelerVask1, UIStep6 and
// FourCorner3FeelerVask1), then the set- and check-starting-height pages
// (UIStep7, UIStep8). No step selects them.
constexpr int FeelerLeveling1 = 19;
constexpr int FeelerLeveling2 = 20;
constexpr int FeelerLeveling3 = 21;
constexpr int SetStartingHeight = 22;
constexpr int CheckStartingHeight = 23;

// The panel's number of pages.
constexpr int Count = 24;

} // namespace StepPage
