#include <xcb/xcb.h>

#include <QByteArray>
#include <QGuiApplication>
#include <QTest>
#include <cstdlib>
#include <cstring>
#include <map>
#include <memory>
#include <optional>
#include <string>

#include "platform/gui/LaterStartActivation.h"

using pegelwart::ActivateForLaterStart;
using pegelwart::StartActivation;

namespace {

std::optional<std::string> Environment(const char* name) {
    const char* value = std::getenv(name);
    return value ? std::optional<std::string>(value) : std::nullopt;
}

// Another client on the display, listening on the root window as a launcher
// does for the startup notification's messages.
class StartupMessages {
public:
    StartupMessages() : connection_(xcb_connect(nullptr, nullptr), &xcb_disconnect) {
        if (xcb_connection_has_error(connection_.get())) return;
        root_ = xcb_setup_roots_iterator(xcb_get_setup(connection_.get())).data->root;
        const uint32_t mask = XCB_EVENT_MASK_PROPERTY_CHANGE;
        xcb_change_window_attributes(connection_.get(), root_, XCB_CW_EVENT_MASK, &mask);
        // A round trip: the server listens for us before the program sends.
        std::free(xcb_get_input_focus_reply(connection_.get(), xcb_get_input_focus(connection_.get()), nullptr));
        begin_ = Atom("_NET_STARTUP_INFO_BEGIN");
        more_ = Atom("_NET_STARTUP_INFO");
    }

    bool Listening() const { return begin_ != XCB_ATOM_NONE && more_ != XCB_ATOM_NONE; }

    // The next message put together from its pieces, up to its zero byte;
    // nothing when none comes.
    std::optional<std::string> Next() {
        std::optional<std::string> message;
        const bool arrived = QTest::qWaitFor([&] {
            while (const std::unique_ptr<xcb_generic_event_t, decltype(&std::free)> event{
                xcb_poll_for_event(connection_.get()), &std::free}) {
                if ((event->response_type & 0x7f) != XCB_CLIENT_MESSAGE) continue;
                const auto* piece = reinterpret_cast<const xcb_client_message_event_t*>(event.get());
                if (piece->format != 8 || (piece->type != begin_ && piece->type != more_)) continue;
                std::string& text = pending_[piece->window];
                if (piece->type == begin_) text.clear();
                const char* bytes = reinterpret_cast<const char*>(piece->data.data8);
                const std::size_t length = strnlen(bytes, 20);
                text.append(bytes, length);
                if (length < 20) {
                    message = text;
                    pending_.erase(piece->window);
                    return true;
                }
            }
            return false;
        });
        return arrived ? message : std::nullopt;
    }

private:
    xcb_atom_t Atom(const char* name) {
        const std::unique_ptr<xcb_intern_atom_reply_t, decltype(&std::free)> reply(
            xcb_intern_atom_reply(connection_.get(),
                                  xcb_intern_atom(connection_.get(), 0, static_cast<uint16_t>(std::strlen(name)), name),
                                  nullptr),
            &std::free);
        return reply ? reply->atom : xcb_atom_t{XCB_ATOM_NONE};
    }

    std::unique_ptr<xcb_connection_t, decltype(&xcb_disconnect)> connection_;
    xcb_window_t root_ = XCB_WINDOW_NONE;
    xcb_atom_t begin_ = XCB_ATOM_NONE;
    xcb_atom_t more_ = XCB_ATOM_NONE;
    std::map<xcb_window_t, std::string> pending_;
};

}  // namespace

// The running program brings its window forward for a later start with what
// the desktop gave that start.
class LaterStartActivationTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void init() { qunsetenv("XDG_ACTIVATION_TOKEN"); }

    // Qt's Wayland plugin takes the token from the environment when the
    // window is asked to activate; before and after it is not there.
    void tokenStandsWhileTheWindowIsActivated_data() {
        QTest::addColumn<QByteArray>("token");
        QTest::newRow("token") << QByteArray("kwin-4711_a3f.9");
        QTest::newRow("none") << QByteArray();
    }
    void tokenStandsWhileTheWindowIsActivated() {
        QFETCH(QByteArray, token);
        std::optional<std::optional<std::string>> seen;

        ActivateForLaterStart({token.toStdString(), ""}, [&] { seen = Environment("XDG_ACTIVATION_TOKEN"); });

        QVERIFY(seen.has_value());
        QCOMPARE(*seen, token.isEmpty() ? std::nullopt : std::optional<std::string>(token.toStdString()));
        QCOMPARE(Environment("XDG_ACTIVATION_TOKEN"), std::nullopt);
    }

    // A launcher's busy cursor ends with the "remove" message for its id,
    // which the later start, ending without a window, never sends.
    void startupNotificationEnds_data() {
        QTest::addColumn<QByteArray>("startupId");
        QTest::addColumn<QByteArray>("message");
        QTest::newRow("desktop's id") << QByteArray("gnome-shell/pegelwart/2401-0-laptop_TIME52061")
                                      << QByteArray("remove: ID=gnome-shell/pegelwart/2401-0-laptop_TIME52061");
        QTest::newRow("one piece, full") << QByteArray("id_TIME1") << QByteArray("remove: ID=id_TIME1");
        QTest::newRow("two pieces, full") << QByteArray("launcher-1-host_TIME123456") + QByteArray(2, 'x')
                                          << QByteArray("remove: ID=launcher-1-host_TIME123456xx");
        QTest::newRow("quote and backslash")
            << QByteArray("a\"b\\c_TIME2") << QByteArray("remove: ID=a\\\"b\\\\c_TIME2");
    }
    void startupNotificationEnds() {
        if (QGuiApplication::platformName() != QLatin1String("xcb")) QSKIP("X11 only: run on xcb under Xvfb");
        QFETCH(QByteArray, startupId);
        QFETCH(QByteArray, message);
        StartupMessages launcher;
        QVERIFY(launcher.Listening());
        bool activated = false;

        ActivateForLaterStart({"", startupId.toStdString()}, [&] { activated = true; });

        QVERIFY(activated);
        QCOMPARE(launcher.Next(), std::optional<std::string>(message.toStdString()));
    }

    // A start without an id leaves the launchers' notices alone: the next
    // message on the display is the one for the start that has one.
    void noIdNoMessage() {
        if (QGuiApplication::platformName() != QLatin1String("xcb")) QSKIP("X11 only: run on xcb under Xvfb");
        StartupMessages launcher;
        QVERIFY(launcher.Listening());

        ActivateForLaterStart({"kwin-1", ""}, [] {});
        ActivateForLaterStart({"", "second_TIME3"}, [] {});

        QCOMPARE(launcher.Next(), std::optional<std::string>("remove: ID=second_TIME3"));
    }
};

QTEST_MAIN(LaterStartActivationTest)
#include "LaterStartActivationTest.moc"
