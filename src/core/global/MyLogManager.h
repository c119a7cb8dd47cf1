#pragma once

#include "Config.h"
#include "ui/View.h"

class TextArea;

/// The developer's log and its window. It does nothing at all while Config::dev is 0.
class MyLogManager : public View {
public:
    MyLogManager();

    void info(const auto&... values) { log("info", 0x3EBDF4, values...); }
    void echo(const auto&... values) { log("echo", 0x00C400, values...); }
    void debug(const auto&... values) { log("debug", 0xDDDD00, values...); }
    void error(const auto&... values) { log("error", 0xFF4646, values...); }
    void warn(const auto&... values) { log("warn", 0xFFFF80, values...); }

    void toggle();
    void clear();
    /// As markup, oldest first.
    const QStringList& lines() const { return store; }

    /// Gets every line as plain text; standard error unless replaced.
    std::function<void(const QString&)> debugOutput;

protected:
    void addedToStage() override;

private:
    void log(const char* level, QRgb colour, const auto&... values) {
        if (Config::dev != 0)
            write(level, colour, {Value(values).toString()...});
    }
    void write(const QString& level, QRgb colour, const QStringList& values);
    void build();
    void rebuild();
    void redraw();
    bool passes(const QString& line) const;

    QStringList store, filters;
    QString shownLines;
    bool paused = false;
    Checked<TextArea> _tfText;
};
