// The game data in the app's store, and their exchange with the server in the web builds.

#include "machine/game.h"
#include "platform/text.h"
#include "platform/url.h"
#include "storage/lokaler_speicher.h"
#include "storage/spieldaten.h"

namespace tirno {
namespace {

TEST(Store, ARecordComesBackAsItWas) {
    Game game(saved_record);
    EXPECT_TRUE(game.machine.game_data_in());
    EXPECT_EQ(game.a.bank(), 850);
    EXPECT_EQ(game.a.jackpot_R, 3);
    EXPECT_TRUE(game.shows("r_3s_blau"));
    game.store.record.clear();
    game.run_to(33);
    EXPECT_EQ(game.store.record, saved_record);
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
    // Besides misshapen values: no readable bank, an amount that no longer counts in cents held
    // with its offset, either way, and an ultra flag that is neither 0 nor 1.
    const std::pair<std::string_view, std::string_view> damages[] = {
        {"top_risks=2\n", ""},
        {"kundenid=\n", ""},
        {"vol=45", "vol=nan"},
        {"spiele=12", "spiele="},
        {"=5561", "=inf"},
        {"jackpot_M=4", "jackpot_M=4.5"},
        {"=900", "=9999999999"},
        {"=4751", "=4751 ab"},
        {"coins", "\357\273\277coins"},
        {"coins", " coins"},
        {"coins", "\001coins"},
        {"coins=5561\n", ""},
        {"=5561", "=9007199254740994"},
        {"=4751", "=-9007199254731571"},
        {"=4714", "=1e20"},
        {"=1\n", "=2\n"},
        {"=1\n", "=-1\n"},
    };
    for (const auto& [sound, damaged] : damages) {
        const std::string text = replaced(saved_record, sound, damaged);
        const Game game(text);
        EXPECT_EQ(game.store.damaged, text);
        EXPECT_EQ(game.a.bank(), 1000) << text;
        EXPECT_EQ(game.a.jackpot_L, 1) << text;
    }
    // Only an empty record is a first start; the machine never writes blanks alone.
    for (const std::string blank : {"\n", " "}) EXPECT_EQ(Game(blank).store.damaged, blank);
    const Game first_start("");
    EXPECT_EQ(first_start.store.damaged, "");
    EXPECT_EQ(first_start.a.vol, 30);
}

// Negative, fractional or wider than its display, an amount loads so long as it counts in cents,
// and the next save writes it back. Special games above 9999 come down to 9999 at the display
// refresh, as after an award; a count below zero holds none, and the pass before the save ends
// their ultra flag.
TEST(Store, EveryAmountThatCountsInCentsComesBack) {
    const struct {
        std::string_view sound, loaded, saved;
        double (Zustand::*amount)() const;
        double held;
    } cases[] = {
        {"coins=5561", "coins=4710", "", &Zustand::bank, -1},
        {"coins=5561", "coins=1000000004711", "", &Zustand::bank, 1'000'000'000'000},
        {"coins=5561", "coins=9007199254740992", "", &Zustand::bank, 9'007'199'254'736'281},
        {"coins=5561", "coins=-9007199254731570", "", &Zustand::bank, -9'007'199'254'736'281},
        {"muenzspeicher=4751", "muenzspeicher=4710.5", "", &Zustand::kredit, -0.5},
        {"muenzspeicher=4751", "muenzspeicher=104711", "", &Zustand::kredit, 100'000},
        {"sonderspiele=4714\nultra_sonderspiele=1", "sonderspiele=4708\nultra_sonderspiele=1",
         "sonderspiele=4708\nultra_sonderspiele=0", &Zustand::sonderspielzahl, -3},
        {"sonderspiele=4714", "sonderspiele=14710", "", &Zustand::sonderspielzahl, 9'999},
        {"sonderspiele=4714", "sonderspiele=14711.5", "sonderspiele=14710",
         &Zustand::sonderspielzahl, 9'999},
    };
    for (const auto& c : cases) {
        const std::string text = replaced(saved_record, c.sound, c.loaded);
        SCOPED_TRACE(text);
        Game game(text);
        EXPECT_EQ(game.store.damaged, "");
        EXPECT_EQ((game.a.*c.amount)(), c.held);
        game.store.record.clear();
        game.run_to(33);
        EXPECT_EQ(game.store.record, c.saved.empty() ? text : replaced(text, c.loaded, c.saved));
    }
}

// A payout can carry an amount that was loaded near its bound past it, either way; the save then
// writes the bound.
TEST(Store, ASaveWritesNothingThatALoadRefuses) {
    Game game;
    game.hold(0x1p54, -0x1p54);
    lokal_speichern(game.a);
    const Game restarted(game.store.record);
    EXPECT_EQ(restarted.store.damaged, "");
    EXPECT_EQ(restarted.a.bank(), 9'007'199'254'736'281);
    EXPECT_EQ(restarted.a.kredit(), -9'007'199'254'736'281);
}

// The page of the app build may carry any customer id. The store keeps it as the field holds it,
// and gives it back; nothing in it reaches another key, and a stored one is written back.
TEST(Store, ACustomerIdComesBackAsItWent) {
    Game plain;
    plain.run_to(33);
    for (const std::string kundenid : {"x\ncoins=999999", "50%", "%0A%25%", "a=b\n\n", "\n%0a"}) {
        std::string address = "http://www.example.org/app/";
        add_url_variable(address, "kundenid", kundenid);
        Headless app(1, {io_app, address, ""});
        for (int ticks = 0; ticks < 100 && app.store.record.empty(); ++ticks) app.tick();
        Game restarted(app.store.record);
        SCOPED_TRACE(app.store.record);
        EXPECT_EQ(restarted.store.damaged, "");
        EXPECT_EQ(restarted.a.kundenid, kundenid);
        EXPECT_EQ(restarted.a.bank(), 1000);
        EXPECT_EQ(app.store.record.find("\nkundenid=x\ncoins"), std::string::npos);
        restarted.store.record.clear();
        restarted.run_to(33);
        EXPECT_EQ(restarted.store.record, app.store.record);
    }
    // A page without one stores none, as the builds before did, and a "%" of theirs stands as it
    // stood.
    Headless bare(1, {io_app, "http://www.example.org/app/", ""});
    for (int ticks = 0; ticks < 100 && bare.store.record.empty(); ++ticks) bare.tick();
    EXPECT_EQ(bare.store.record, plain.store.record);
    EXPECT_EQ(Game(replaced(saved_record, "kundenid=", "kundenid=5%1")).a.kundenid, "5%1");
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

// A hidden page has nothing due until its save starts, and a reply in the meantime shows as it
// wakes. The bank of 1500 lights a 5 in the third place from the right.
TEST(Server, AReplyWhileTheMachineRestsShowsAsItWakes) {
    Page page;
    page.machine.set_resting(true);
    page.answer(reply);
    EXPECT_EQ(page.machine.next_due(), Millis::max());
    page.machine.advance(page.now + Millis{1000});
    EXPECT_FALSE(shown_pictures(page.automat).contains("display_3_5"));

    page.machine.set_resting(false);
    page.machine.advance(page.now + Millis{1000});
    EXPECT_TRUE(shown_pictures(page.automat).contains("display_3_5"));
}

// Also before the first tick, which reads what the machine was built for.
TEST(Server, TheGameDataAreNotInBeforeAReply) {
    for (const int io : {io_web, io_web_fest}) {
        const Headless page(1, {io, "http://www.example.org/play/?hostname=data.example", ""});
        EXPECT_FALSE(page.machine.game_data_in());
    }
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
        {"daten=;;;;;;;;;;;;;;;;;;no", 1000, 100, false},
        {"daten=2.5%3B;;;;;;2147483647.9", 2.5, 2147483647, false},
        {"daten=;;;;;;;-2147483648.9", 1000, -2147483648, false},
        {replaced(reply, ";900;", ";9x;"), 1000, 100, false},
        {replaced(reply, "1500", "1e"), 1000, 100, false},
        {replaced(reply, ";80;", ";infinite;"), 1000, 100, false},
        {"<html>", 1000, 100, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.body);
        Page page;
        EXPECT_FALSE(page.machine.game_data_in());
        page.answer(c.body);
        EXPECT_EQ(page.machine.game_data_in(), c.confirmed);
        EXPECT_EQ(page.tick(7), c.confirmed ? 16 : 9);
        EXPECT_EQ(page.automat.bank(), c.bank);
        EXPECT_EQ(page.automat.auszahlquote, c.rate);
    }
}

// A number that its field cannot take is left out as an empty field is, and the rest of the reply
// applies with its "ok". A whole number wraps as an int does, and then an ultra flag must be 0 or
// 1; an amount must count in cents, held with its offset too; and no number may be infinite.
TEST(Server, AppliesEachFieldOfAReplyOnItsOwn) {
    const struct {
        std::size_t field;
        std::string_view text;
        double held;
    } cases[] = {
        {6, "4294967303.9", 7},
        {6, "3000000000", -1294967296},
        {16, "-4294967295", 1},
        {7, "2147483648", -2147483648.0},
        {7, "-2147483649", 2147483647},
        {14, "4294967296", 0},
        {11, "1e300", 0},
        {10, "4294967297", 1},
        {10, "-4294967295", 1},
        {10, "2", 0},
        {10, "4294967298", 0},
        {10, "-1", 0},
        {0, "9007199254736282", 1000},
        {8, "-9007199254736282", 200},
        {5, "1e20", 0},
        {0, "1e300", 1000},
        {0, "1e999", 1000},
        {0, "inf", 1000},
        {8, "-Infinity", 200},
        {4, "nan", 0},
        {6, "-inf", 30},
    };
    const std::string daten = reply.substr(reply.find('=', 4) + 1);
    Page plain;
    plain.answer(reply);
    for (const auto& c : cases) {
        std::vector<std::string_view> fields = split(daten, ';');
        fields.at(c.field) = c.text;
        std::string body = "daten=";
        for (const std::string_view field : fields) body.append(field).append(1, ';');
        SCOPED_TRACE(body);
        Page page;
        page.answer(body);
        EXPECT_EQ(page.tick(7), 16);
        for (const Spieldatum& datum : spieldaten) {
            const auto held = [&datum](const Zustand& z) {
                return datum.feld.lesen(z) - datum.versatz;
            };
            EXPECT_EQ(held(page.automat),
                      datum.antwortfeld == c.field ? c.held : held(plain.automat))
                << datum.schluessel;
        }
    }
}

// Negative, fractional or wider than its display, an amount loads so long as it counts in cents;
// special games above 9999 come down to 9999 at the display refresh, as after an award. The ultra
// flag drops its fraction as every whole number does.
TEST(Server, LoadsEveryAmountThatCountsInCents) {
    const struct {
        std::string_view sound, loaded;
        double (Zustand::*amount)() const;
        double held;
        int ultra;
    } cases[] = {
        {"1500", "9007199254736281", &Zustand::bank, 9'007'199'254'736'281, 1},
        {"1500", "-9007199254736281", &Zustand::bank, -9'007'199'254'736'281, 1},
        {"1500", "1000000000000", &Zustand::bank, 1'000'000'000'000, 1},
        {"1500", "-0.5", &Zustand::bank, -0.5, 1},
        {";40;", ";100000;", &Zustand::kredit, 100'000, 1},
        {";40;", ";-10;", &Zustand::kredit, -10, 1},
        {";12;3;", ";12;-1;", &Zustand::sonderspielzahl, -1, 1},
        {";12;3;", ";12;10000;", &Zustand::sonderspielzahl, 9'999, 1},
        {";;1;", ";;1.9;", &Zustand::bank, 1500, 1},
        {";;1;", ";;-0.5;", &Zustand::bank, 1500, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.loaded);
        Page page;
        page.answer(replaced(reply, c.sound, c.loaded));
        EXPECT_EQ(page.tick(7), 16);
        EXPECT_EQ((page.automat.*c.amount)(), c.held);
        EXPECT_EQ(page.automat.ultra_sonderspiele, c.ultra);
    }
}

// The places that a display lights, from its highest down, with a blank for a dark one.
std::string lit_places(const Automat& a, const std::string& display, int places) {
    const auto shown = shown_pictures(a);
    std::string lit(places, ' ');
    for (int place = 1; place <= places; ++place) {
        for (char digit = '0'; digit <= '9'; ++digit) {
            if (shown.contains(display + std::to_string(place) + '_' + digit)) {
                lit[places - place] = digit;
            }
        }
    }
    return lit;
}

// A customer's credit of 1234.56 euros shows its last five digits and is paid out into the bank.
TEST(Server, AWideCreditShowsItsLastDigitsAndIsPaidOut) {
    Page page;
    page.answer(replaced(reply, ";40;", ";123456;"));
    page.tick(3);
    EXPECT_EQ(lit_places(page.automat, "display_m_", 5), "23456");

    for (int ticks = 0; page.automat.kredit() > 0 && ticks < 5000; ++ticks) page.tick();
    EXPECT_EQ(page.automat.kredit(), 0);
    EXPECT_EQ(page.automat.bank(), 1500 + 123456);
}

// A fractional amount shows its digits and leaves the place of its point dark, and the save sends
// it as it came, without the rounding that the offset adds. The save also holds the 9999 special
// games that the refresh has left of 12000.
TEST(Server, FractionalAmountsShowTheirDigitsAndAreSavedAsTheyCame) {
    Page page;
    std::string fractional = replaced(replaced(reply, ";40;", ";1234.56;"), "1500", "-5.9");
    page.answer(replaced(fractional, ";12;3;", ";12;12000;"));
    page.tick(3);
    EXPECT_EQ(lit_places(page.automat, "display_m_", 5), "34 56");
    EXPECT_EQ(lit_places(page.automat, "display_", 12), "         5 9");
    page.tick(200);
    const std::string saved(query_of(page.http.requests.at(1).url));
    EXPECT_EQ(url_variable(saved, "d5"), "1234.56");
    EXPECT_EQ(url_variable(saved, "coins"), "-5.9");
    EXPECT_EQ(url_variable(saved, "d2"), "9999");
}

// A payout can carry an amount that was loaded near its bound past it, either way; the save then
// sends the bound. A volume that no reply or slider gives is sent as a load would wrap it.
TEST(Server, ASaveSendsNothingThatALoadRefuses) {
    Page page;
    page.answer(reply);
    page.tick(20);
    page.automat.coins = 0x1p54;
    page.automat.muenzspeicher = -0x1p54;
    page.automat.vol = 1e10 + 0.7;
    page.tick(200);
    const std::string saved = std::string(query_of(page.http.requests.at(1).url));
    EXPECT_EQ(url_variable(saved, "coins"), "9007199254736281");
    EXPECT_EQ(url_variable(saved, "d5"), "-9007199254736281");
    EXPECT_EQ(url_variable(saved, "d3"), "1410065408");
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

// No reply to a load is applied once the loop has ended, so the loads still open are dropped then:
// after the second of two replies has confirmed the data, once the repeats have run out without a
// confirmation, or at a network error. While the loop runs they stay open, and no save is dropped.
TEST(Server, DropsTheOpenLoadsOnceTheLoopHasEnded) {
    const std::optional<std::string_view> lasts[] = {reply, "daten=", std::nullopt};
    for (const auto& last : lasts) {
        SCOPED_TRACE(last.value_or("a network error"));
        Page page;
        const auto count = [&page](Http::Kind kind, bool dropped) {
            return std::ranges::count_if(page.http.requests, [=](const auto& request) {
                return request.kind == kind && request.dropped == dropped;
            });
        };
        const Ablauf& ablauf = page.automat.ablauf;
        const auto ended = [&ablauf] { return ablauf.angehalten() || ablauf.schritt() > 15; };
        page.tick(14);
        page.answer("daten=", 1);
        page.answer(last, 2);
        for (int ticks = 0; ticks < 1000 && !ended(); ++ticks) {
            if (ablauf.schritt() < 15) {
                ASSERT_EQ(count(Http::Kind::load, true), 0) << ticks;
            }
            page.tick();
        }
        ASSERT_TRUE(ended());
        EXPECT_EQ(count(Http::Kind::load, false), 0);
        EXPECT_GE(count(Http::Kind::load, true), 3);

        page.tick(300);
        EXPECT_EQ(count(Http::Kind::load, false), 0);
        EXPECT_EQ(count(Http::Kind::save, false) > 0, last == reply);
        EXPECT_EQ(count(Http::Kind::save, true), 0);
    }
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

// Two tabs wait for each other exactly when their names agree. On the web that is whenever they
// name one customer, for a server has more spellings than the page can tell apart.
TEST(RecordName, IsTheCustomerOnTheWebAndTheStoreInTheApp) {
    const auto name = [](int io, const std::string& query) {
        return Machine::record_name({io, "http://www.example.org/play/" + query, "fixed.example"});
    };
    const std::string first = name(io_web, "?hostname=127.0.0.1:8741&kundenid=7777");
    for (const char* query : {"?hostname=127.1:8741", "?kundenid=7777&hostname=LOCALHOST:08741",
                              "?hostname=2130706433:8741&kundenid=%37777", ""}) {
        EXPECT_EQ(name(io_web, query), first) << query;
        EXPECT_EQ(name(io_web_fest, query), first) << query;
    }
    EXPECT_NE(name(io_web, "?hostname=127.0.0.1:8741&kundenid=7778"), first);
    EXPECT_NE(name(io_web, "?kundenid=a%26b"), name(io_web, "?kundenid=a&b"));

    const std::string app = name(io_app, "?hostname=127.0.0.1:8741&kundenid=7777");
    EXPECT_EQ(name(io_app, ""), app);
    for (const char* customer : {"7777", "tirno", "store%20tirno", ""}) {
        EXPECT_NE(name(io_web, std::string("?kundenid=") + customer), app) << customer;
    }
}

}  // namespace
}  // namespace tirno
