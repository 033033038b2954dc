// Why a command made nothing: a stable key that translations look up, and
// the reason in Chinese (UTF-8) that the program shows.
#pragma once

struct Refusal {
    const char* key = "";
    const char* text = "";
};
