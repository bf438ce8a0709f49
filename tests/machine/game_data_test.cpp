// The game data in the app's store, and their exchange with the server in the web builds.

#include "machine/game.h"
#include "platform/url.h"
#include "storage/lokaler_speicher.h"

namespace tirno {
namespace {

const std::string record =
    "coins=5561\nspiele=12\nkundenid=\nvol=45\nauszahlquote=80\nsonderspiele=4714\n"
    "ultra_sonderspiele=1\nmuenzspeicher=4751\njackpot_L=2\njackpot_R=3\njackpot_M=4\n"
    "display_jp_links=800\ndisplay_jp_rechts=900\ntop_risks=2\n";

std::string replaced(std::string text, std::string_view old_part, std::string_view new_part) {
    return text.replace(text.find(old_part), old_part.size(), new_part);
}

TEST(Store, ARecordComesBackAsItWas) {
    Game game(record);
    EXPECT_EQ(game.a.bank(), 850);
    EXPECT_EQ(game.a.jackpot_R, 3);
    EXPECT_TRUE(game.shows("r_3s_blau"));
    game.store.record.clear();
    game.run_to(33);
    EXPECT_EQ(game.store.record, record);
}

TEST(Store, ARestartKeepsAFinishedGameAndUndoesARunningOne) {
    Game game;
    for (const int position : {1, 2, 4}) game.stop_at(position);
    game.tap(btn_aut_area);
    game.run_to(99);
    EXPECT_EQ(Game(game.store.record).a.kredit(), 200);
    game.run_to(33);
    EXPECT_EQ(Game(game.store.record).a.kredit(), 180);
}

TEST(Store, ADamagedRecordIsKeptAndNoneOfItApplied) {
    // Besides misshapen values: no readable bank, an amount below zero or beyond its display, and
    // an ultra flag that is neither 0 nor 1.
    const std::pair<std::string_view, std::string_view> damages[] = {
        {"top_risks=2\n", ""},    {"kundenid=\n", ""},         {"vol=45", "vol=nan"},
        {"spiele=12", "spiele="}, {"=5561", "=inf"},           {"jackpot_M=4", "jackpot_M=4.5"},
        {"=900", "=9999999999"},  {"=4751", "=4751 ab"},       {"coins", "\357\273\277coins"},
        {"coins", " coins"},      {"coins", "\001coins"},      {"coins=5561\n", ""},
        {"=5561", "=4710"},       {"=5561", "=1000000004711"}, {"=4751", "=104711"},
        {"=4751", "=4710.5"},     {"=4714", "=14711"},         {"=4714", "=-4714"},
        {"=1\n", "=2\n"},         {"=1\n", "=-1\n"},
    };
    for (const auto& [sound, damaged] : damages) {
        const std::string text = replaced(record, sound, damaged);
        const Game game(text);
        EXPECT_EQ(game.store.damaged, text);
        EXPECT_EQ(game.a.bank(), 1000) << text;
        EXPECT_EQ(game.a.jackpot_L, 1) << text;
    }
    // Only an empty record is a first start; this system never writes blanks alone.
    for (const std::string blank : {"\n", " "}) EXPECT_EQ(Game(blank).store.damaged, blank);
    const Game first_start("");
    EXPECT_EQ(first_start.store.damaged, "");
    EXPECT_EQ(first_start.a.vol, 30);
}

TEST(Store, TheLargestAmountsThatTheDisplaysShowComeBack) {
    std::string largest = replaced(record, "=5561", "=1000000004710");
    largest = replaced(replaced(largest, "=4751", "=104710"), "=4714", "=14710");
    Game game(largest);
    EXPECT_EQ(game.store.damaged, "");
    EXPECT_EQ(game.a.bank(), 999'999'999'999);
    EXPECT_EQ(game.a.kredit(), 99'999);
    EXPECT_EQ(game.a.sonderspielzahl(), 9'999);

    // Until the display refresh caps them, an award may leave more than a record can hold.
    game.a.sonderspiele = 10'040 + 4711;
    lokal_speichern(game.a);
    EXPECT_EQ(Game(game.store.record).a.sonderspielzahl(), 9'999);
}

// The page of the app build may carry any customer id; the app has none, and stores none.
TEST(Store, NoPageCanWriteIntoTheRecord) {
    Game plain;
    plain.run_to(33);
    Headless app(1, {io_app, "http://www.example.org/app/?kundenid=x%0Acoins%3D999999", ""});
    for (int ticks = 0; ticks < 100 && app.store.record.empty(); ++ticks) app.tick();
    EXPECT_EQ(app.store.record, plain.store.record);
    EXPECT_EQ(Game(app.store.record).a.bank(), 1000);
}

const std::string reply = "x=1&daten=1500;;;;12;3;45.9;80;40;;1;2;3;4;800;900;2;;ok;more";

struct Page : Headless {
    explicit Page(const std::string& query = "?hostname=data.example:81&kundenid=a%26b",
                  int io = io_web)
        : Headless(1, {io, "http://www.example.org/play/" + query, "fixed.example"}) {
        tick(9);
    }

    void answer(std::optional<std::string_view> body, std::size_t request = 0) {
        http.requests.at(request).handler(body);
    }

    std::string top_text() const {
        const auto layers = automat.stage.layers();
        const auto window = std::find_if(layers.rbegin(), layers.rend(),
                                         [](const Layer* layer) { return !layer->texts.empty(); });
        return window == layers.rend() ? "" : (*window)->texts[0]->text;
    }
};

TEST(Server, LoadsOnceAndThenSavesPlainValuesEveryFiveSeconds) {
    Page page;
    EXPECT_EQ(page.http.requests.at(0).url,
              "http://data.example:81/tirno/tirno.php?kundenid=a%26b&domain=example.org");
    page.answer(reply);
    EXPECT_EQ(page.tick(7), 16);
    EXPECT_EQ(page.top_text(), "Spieldaten = ok\nKunden ID = a&b\n");
    EXPECT_EQ(page.tick(36), 30);
    page.tick(168);
    EXPECT_EQ(page.top_text(), "");
    EXPECT_EQ(page.store.record, "");

    ASSERT_EQ(page.http.requests.size(), 3U);
    EXPECT_EQ(query_of(page.http.requests[2].url),
              "kundenid=a%26b&coins=1500&d1=12&d3=45&d4=80&d2=3&d7=1&d5=40&d8=2&d9=3&d10=4"
              "&d11=800&d12=900&d13=2&d6=V1.02&sending=ok");
}

TEST(Server, TheFixedBuildIgnoresThePagesHost) {
    const Page page("?hostname=other.example", io_web_fest);
    EXPECT_EQ(page.http.requests.at(0).url,
              "http://fixed.example/tirno/tirno.php?kundenid=7777&domain=example.org");
}

TEST(Server, AppliesWhatAReplyHoldsUnlessANumberIsMisshapen) {
    const struct {
        std::string body;
        double bank;
        int rate;
        bool confirmed;
    } cases[] = {
        {"daten=;;;;;;;;;;;;;;;;;;ok", 1000, 100, true},
        {"daten=2.5%3B;;;;;;4294967303.9", 2.5, 7, false},
        {replaced(reply, ";900;", ";9x;"), 1000, 100, false},
        {replaced(reply, "1500", "1e999"), 1000, 100, false},
        {"<html>", 1000, 100, false},
        // Each amount as far as its display goes, and one digit more or below zero.
        {"daten=999999999999;;;;;9999;;;99999;;1;;;;;;;;ok", 999'999'999'999, 100, true},
        {replaced(reply, "1500", "1000000000000"), 1000, 100, false},
        {replaced(reply, "1500", "-0.5"), 1000, 100, false},
        {replaced(reply, ";40;", ";100000;"), 1000, 100, false},
        {replaced(reply, ";40;", ";-10;"), 1000, 100, false},
        {replaced(reply, ";12;3;", ";12;10000;"), 1000, 100, false},
        {replaced(reply, ";12;3;", ";12;-1;"), 1000, 100, false},
        {replaced(reply, ";;1;", ";;2;"), 1000, 100, false},
        {replaced(reply, ";;1;", ";;-1;"), 1000, 100, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.body);
        Page page;
        page.answer(c.body);
        EXPECT_EQ(page.tick(7), c.confirmed ? 16 : 9);
        EXPECT_EQ(page.automat.bank(), c.bank);
        EXPECT_EQ(page.automat.auszahlquote, c.rate);
    }
}

TEST(Server, GivesUpAfterFortyRepeats) {
    Page page;
    EXPECT_EQ(page.tick(1000), 15);
    EXPECT_EQ(page.http.requests.size(), 41U);
    EXPECT_EQ(page.automat.pu, std::string(41, '.'));
    EXPECT_EQ(page.top_text(),
              "Das Laden der Spieldaten ist leider fehlgeschlagen. Der Automat muss neu gestartet "
              "werden!");
}

TEST(Server, HaltsWhenItCannotBeReachedOrIsNoHost) {
    for (const char* query : {"?hostname=down.example", "?hostname=evil.example/x?", ""}) {
        Page page(query);
        const bool asked = std::string_view(query) == "?hostname=down.example";
        if (asked) page.answer(std::nullopt);
        EXPECT_EQ(page.tick(200), 9);
        EXPECT_EQ(page.http.requests.size(), asked ? 1U : 0U);
        EXPECT_EQ(page.top_text(), "Error = Server nicht erreichbar!");
    }
}

TEST(Server, ALateReplyOrErrorChangesNothing) {
    Page page;
    page.tick(14);
    page.answer(reply, 2);
    ASSERT_EQ(page.tick(6), 15);
    page.answer(replaced(reply, "1500", "7"), 0);
    page.answer(std::nullopt, 1);
    EXPECT_EQ(page.tick(), 16);
    EXPECT_EQ(page.automat.bank(), 1500);
}

// The earlier requests are still open when a later one confirms the data.
TEST(Server, NothingChangesTheDataOnceAReplyHasConfirmedThem) {
    Page page;
    page.tick(14);
    ASSERT_EQ(page.http.requests.size(), 3U);
    page.answer(reply, 1);
    page.answer(replaced(replaced(reply, "1500", "7"), ";ok;", ";;"), 0);
    page.answer(std::nullopt, 2);
    EXPECT_EQ(page.tick(7), 16);
    EXPECT_EQ(page.automat.bank(), 1500);
    EXPECT_EQ(page.top_text(), "Spieldaten = ok\nKunden ID = a&b\n");
}

TEST(Server, AResetOnTheWebPaysOutInsteadOfHandingOutMoney) {
    Page page;
    page.answer(reply);
    page.automat.restart = 1;
    page.tick(100);
    EXPECT_EQ(page.automat.bank() + page.automat.kredit(), 1540);
    EXPECT_EQ(page.automat.kredit(), 200);
    EXPECT_EQ(page.automat.sonderspielzahl(), 0);
}

}  // namespace
}  // namespace tirno
