// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/toolkit_options.h"

#include <array>

namespace {

// Splits a command line between the program and Qt in one pass from left to right, looking each
// argument up by name in a fixed table. The table's flag and the presence of "=" decide together
// whether the following argument goes along as the option's value. Arguments keep their order
// within each list, and whatever the table does not know stays with the program.
struct ToolkitOption {
    QLatin1StringView name;
    bool takesValue;
};

// The options of Qt's window application, of its platform plugins and of its widgets, each
// spelt with one dash or two.
constexpr std::array toolkitOptions{
    ToolkitOption{QLatin1StringView("platform"), true},
    ToolkitOption{QLatin1StringView("platformpluginpath"), true},
    ToolkitOption{QLatin1StringView("platformtheme"), true},
    ToolkitOption{QLatin1StringView("plugin"), true},
    ToolkitOption{QLatin1StringView("qwindowgeometry"), true},
    ToolkitOption{QLatin1StringView("qwindowicon"), true},
    ToolkitOption{QLatin1StringView("qwindowtitle"), true},
    ToolkitOption{QLatin1StringView("geometry"), true},
    ToolkitOption{QLatin1StringView("icon"), true},
    ToolkitOption{QLatin1StringView("title"), true},
    ToolkitOption{QLatin1StringView("display"), true},
    ToolkitOption{QLatin1StringView("name"), true},
    ToolkitOption{QLatin1StringView("session"), true},
    ToolkitOption{QLatin1StringView("style"), true},
    ToolkitOption{QLatin1StringView("stylesheet"), true},
    ToolkitOption{QLatin1StringView("qmljsdebugger"), true},
    ToolkitOption{QLatin1StringView("reverse"), false},
    ToolkitOption{QLatin1StringView("testability"), false},
    ToolkitOption{QLatin1StringView("sync"), false},
    ToolkitOption{QLatin1StringView("nograb"), false},
    ToolkitOption{QLatin1StringView("dograb"), false},
    ToolkitOption{QLatin1StringView("widgetcount"), false},
};

// The option an argument names, if it is one of Qt's; a value given after "=" is part of
// the argument.
const ToolkitOption* toolkitOption(const QString& argument, bool& valueIncluded) {
    // Returns before valueIncluded is set, so the caller has to initialise it.
    if (!argument.startsWith(QLatin1Char('-')) || argument == QLatin1String("-"))
        return nullptr;
    // For "--style=fusion" two characters are dropped and the name is cut at the "=", leaving
    // "style"; "-style" loses one. A bare "--" gives an empty name, which matches no entry.
    QStringView name = QStringView(argument).mid(argument.startsWith(QLatin1String("--")) ? 2 : 1);
    const qsizetype equals = name.indexOf(QLatin1Char('='));
    valueIncluded = equals >= 0;
    if (valueIncluded)
        name = name.left(equals);
    for (const ToolkitOption& option : toolkitOptions) {
        // A switch written with a value, such as "-reverse=1", does not match and is left to the
        // program.
        if (name == option.name && (option.takesValue || !valueIncluded))
            return &option;
    }
    return nullptr;
}

} // namespace

SplitCommandLine splitToolkitOptions(const QStringList& arguments) {
    SplitCommandLine split;
    for (qsizetype i = 0; i < arguments.size(); ++i) {
        const QString& argument = arguments[i];
        bool valueIncluded = false;
        // The first argument is the program's name and is never looked up, even if it begins with
        // a dash.
        const ToolkitOption* option = i == 0 ? nullptr : toolkitOption(argument, valueIncluded);
        // The "--" is passed on along with all that follows it, so the program can still tell
        // files from options: a "-style" after it is not taken for Qt's.
        if (argument == QLatin1String("--")) {
            split.program << arguments.mid(i);
            break;
        }
        if (!option) {
            split.program << argument;
            continue;
        }
        split.toolkit << argument;
        // Cuts at the first "=" but keeps the dashes: "--style=fusion" is recorded as "--style".
        split.toolkitNames << argument.section(QLatin1Char('='), 0, 0);
        // The next argument is taken whatever it looks like, and the increment keeps the loop from
        // reading it again. From "app -style fusion a.txt" the program gets "app a.txt" and the
        // toolkit "-style fusion". An option that ends the line goes over without a value.
        if (option->takesValue && !valueIncluded && i + 1 < arguments.size())
            split.toolkit << arguments[++i];
    }
    return split;
}
