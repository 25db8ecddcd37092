// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/text/system_reason.h"

#include "core/text/catalogue.h"

#include <cerrno>
#include <clocale>
#include <cstring>
#include <locale.h>

// Marks a source text for lupdate; the text itself is what the core passes on.
#define QT_TRANSLATE_NOOP(context, source) source

namespace words {

namespace {

// Turns an errno code into words in up to three steps: a catalogue phrase for the codes in the
// switch, else the C library's text in the "C" locale, else the bare number. The null that
// phraseOf() returns for an unlisted code is what sends systemReason() on to the second step.
// Codes whose difference does not change the message share one phrase.
const char* phraseOf(int code) {
    switch (code) {
    case ENOENT:
        return QT_TRANSLATE_NOOP("SystemErrors", "нет такого файла или папки");
    case EACCES:
    case EPERM:
        return QT_TRANSLATE_NOOP("SystemErrors", "нет прав доступа");
    case ENOSPC:
        return QT_TRANSLATE_NOOP("SystemErrors", "на устройстве не осталось места");
    case EDQUOT:
        return QT_TRANSLATE_NOOP("SystemErrors", "превышена квота диска");
    case EFBIG:
        return QT_TRANSLATE_NOOP("SystemErrors", "файл слишком велик");
    case EPIPE:
        return QT_TRANSLATE_NOOP("SystemErrors", "читающая сторона канала закрыта");
    case EIO:
        return QT_TRANSLATE_NOOP("SystemErrors", "ошибка ввода-вывода");
    case EISDIR:
        return QT_TRANSLATE_NOOP("SystemErrors", "это папка");
    case ENOTDIR:
        return QT_TRANSLATE_NOOP("SystemErrors", "часть пути не папка");
    case EROFS:
        return QT_TRANSLATE_NOOP("SystemErrors", "файловая система только для чтения");
    case ENOMEM:
        return QT_TRANSLATE_NOOP("SystemErrors", "не хватило памяти");
    case ENAMETOOLONG:
        return QT_TRANSLATE_NOOP("SystemErrors", "слишком длинное имя файла");
    case ELOOP:
        return QT_TRANSLATE_NOOP("SystemErrors", "слишком много символических ссылок");
    case EMFILE:
    case ENFILE:
        return QT_TRANSLATE_NOOP("SystemErrors", "открыто слишком много файлов");
    case EBADF:
        return QT_TRANSLATE_NOOP("SystemErrors", "файл не открыт");
    default:
        return nullptr;
    }
}

} // namespace

std::string systemReason(int code) {
    if (const char* phrase = phraseOf(code))
        return text::say("SystemErrors", phrase);
    // The C locale's words, not the user's locale's.
    static const locale_t plain = newlocale(LC_ALL_MASK, "C", locale_t{});
    // newlocale() gives a zero locale when it fails, and strerror_l() must not be called with
    // that. The static is set once, at the first unlisted code, and kept for the rest of the
    // process, so a failure then lasts too: code 111 would read "errno 111" each time.
    if (plain != locale_t{})
        return strerror_l(code, plain);
    return "errno " + std::to_string(code);
}

} // namespace words
