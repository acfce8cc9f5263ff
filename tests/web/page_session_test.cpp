// The program's life in a page: the parameters kept at every close while the
// page goes on, what another tab stored meanwhile kept for what this page did
// not change, a diameter beyond the double range left out of a close that
// cannot be refused, and errors leaving a handler reported to the page.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/platform/browser/fake_storage.h"
#include "tests/window/fake_controls.h"
#include "web/page_session.h"

namespace {

using windrake::testing::ClearFakeStorage;
using windrake::testing::FakeStorageItem;
using windrake::testing::SetFakeStorageItem;
using windrake::testing::SetStorageFault;
using windrake::testing::StorageFault;
using windrake::window::Control;
using windrake::window::testing::FakeControls;
using windrake::web::PageSession;

constexpr char kStoreItem[] = "windrake/registry/HKEY_CURRENT_USER.reg";

struct Report {
    std::string text;
    std::string caption;
    bool operator==(const Report&) const = default;
};

class Page : public testing::Test {
protected:
    void SetUp() override { ClearFakeStorage(); }
    void TearDown() override { ClearFakeStorage(); }

    // A page loaded afresh over the storage as it is.
    PageSession& Load() {
        controls_.emplace_back(std::make_unique<FakeControls>());
        sessions_.emplace_back(std::make_unique<PageSession>(
            *controls_.back(),
            [this](const std::string& text, const std::string& caption) {
                reports.push_back({text, caption});
            }));
        sessions_.back()->FormCreate();
        return *sessions_.back();
    }
    FakeControls& controls() { return *controls_.back(); }

    static std::string Stored() { return FakeStorageItem(kStoreItem).value_or("(nothing)"); }

    std::vector<Report> reports;

private:
    std::vector<std::unique_ptr<FakeControls>> controls_;
    std::vector<std::unique_ptr<PageSession>> sessions_;
};

TEST_F(Page, EveryCloseKeepsTheParametersAndThePageGoesOn) {
    PageSession& page = Load();
    controls().texts[Control::edKapacitet] = "150";
    page.Close();
    EXPECT_NE(std::string::npos, Stored().find("\"Capacity\"=dword:00000096"));

    // Shown again, changed, hidden again.
    controls().language = 1;
    controls().texts[Control::edDiameter] = "0.25";
    page.ControlEvent(Control::btnCalculate);
    EXPECT_EQ(30u, controls().mainRows.size());
    page.Close();
    EXPECT_NE(std::string::npos, Stored().find("\"Language\"=dword:00000001"));
    EXPECT_NE(std::string::npos, Stored().find("\"Diameter\"=\" 2.50000000000000E-0001\""));

    Load();
    EXPECT_EQ(1, controls().language);
    EXPECT_EQ("150", controls().Text(Control::edKapacitet));
    EXPECT_EQ("0.25", controls().Text(Control::edDiameter));
    EXPECT_TRUE(reports.empty());
}

// Another tab of the page stores its values while this one is open.
TEST_F(Page, ACloseWritesOnlyWhatThisPageChanged) {
    PageSession& page = Load();
    page.Close();
    EXPECT_EQ("(nothing)", Stored());

    SetFakeStorageItem(kStoreItem, "REGEDIT4\r\n\r\n"
                                   "[HKEY_CURRENT_USER\\Software\\Orvel\\Windrake\\Parameters]\r\n"
                                   "\"Language\"=dword:00000001\r\n"
                                   "\"Capacity\"=dword:0000006f\r\n"
                                   "\"Diameter\"=\" 3.10000000000000E-0001\"\r\n");
    controls().texts[Control::edKapacitet] = "222";
    page.Close();
    Load();
    EXPECT_EQ(1, controls().language);
    EXPECT_EQ("222", controls().Text(Control::edKapacitet));
    EXPECT_EQ("0.31", controls().Text(Control::edDiameter));
}

// Tab B opened reading 100, tab A then stored 333; in B the user typed 200
// and then 100 again. B edited the capacity, so its 100 is written; the
// language, which B did not touch, stays as A stored it.
TEST_F(Page, ASettingEditedHereIsWrittenWhateverItsValueEndsAs) {
    PageSession& page = Load();
    SetFakeStorageItem(kStoreItem, "REGEDIT4\r\n\r\n"
                                   "[HKEY_CURRENT_USER\\Software\\Orvel\\Windrake\\Parameters]\r\n"
                                   "\"Language\"=dword:00000001\r\n"
                                   "\"Capacity\"=dword:0000014d\r\n");
    for (const char* typed : {"200", "100"}) {
        controls().texts[Control::edKapacitet] = typed;
        page.ControlEvent(Control::edKapacitet);
    }
    page.ControlEvent(Control::btnCalculate);
    page.Close();
    Load();
    EXPECT_EQ("100", controls().Text(Control::edKapacitet));
    EXPECT_EQ(1, controls().language);
}

TEST_F(Page, AChangeTheStorageRefusedIsWrittenAtTheNextClose) {
    PageSession& page = Load();
    controls().texts[Control::edKapacitet] = "150";
    SetStorageFault(StorageFault::full);
    page.Close();
    SetStorageFault(StorageFault::none);
    EXPECT_EQ("(nothing)", Stored());
    page.Close();
    EXPECT_NE(std::string::npos, Stored().find("\"Capacity\"=dword:00000096"));
}

TEST_F(Page, DiameterBeyondTheDoubleRangeIsNotKeptAndNothingElseIsLost) {
    PageSession& page = Load();
    controls().texts[Control::edDiameter] = "0.30";
    page.Close();
    controls().language = 1;
    controls().texts[Control::edKapacitet] = "250";
    controls().texts[Control::edDiameter] = "1e400";
    page.Close();
    EXPECT_TRUE(reports.empty());

    Load();
    EXPECT_EQ(1, controls().language);
    EXPECT_EQ("250", controls().Text(Control::edKapacitet));
    EXPECT_EQ("0.30", controls().Text(Control::edDiameter));
}

TEST_F(Page, StorageThatFailsLeavesThePageWorking) {
    for (const StorageFault fault : {StorageFault::absent, StorageFault::thrown, StorageFault::full}) {
        ClearFakeStorage();
        SetStorageFault(fault);
        PageSession& page = Load();
        EXPECT_EQ("100", controls().Text(Control::edKapacitet));
        page.ControlEvent(Control::btnCalculate);
        EXPECT_EQ(30u, controls().mainRows.size());
        controls().texts[Control::edKapacitet] = "7";
        page.Close();
        SetStorageFault(StorageFault::none);
        EXPECT_EQ("(nothing)", Stored());
    }
    EXPECT_TRUE(reports.empty());
}

TEST_F(Page, ErrorLeavingAHandlerIsReportedAndThePageGoesOn) {
    PageSession& page = Load();
    controls().texts[Control::edDiameter] = "1e4000";
    page.ControlEvent(Control::btnCalculate);
    ASSERT_EQ((std::vector<Report>{{"Floating point overflow.", "Windrake"}}), reports);
    EXPECT_TRUE(controls().mainRows.empty());

    controls().texts[Control::edDiameter] = "0.40";
    page.ControlEvent(Control::btnCalculate);
    EXPECT_EQ("0.40\t100", controls().mainRows.at(7));
    EXPECT_EQ(1u, reports.size());
}

TEST_F(Page, WindowMenuCommands) {
    PageSession& page = Load();
    page.WindowMenuCommand(100);
    page.WindowMenuCommand(0x10064);  // only the low 16 bits count
    page.WindowMenuCommand(0xF060);   // the desktop's Close: nothing to pass it on to
    EXPECT_EQ(2, controls().aboutBoxes);
    EXPECT_EQ(0, controls().closes);
}

}  // namespace
