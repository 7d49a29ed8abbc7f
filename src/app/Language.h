#pragma once

/// The numbers are those stored in the user defaults and told to the server.
enum class Language { English = 0, Korean = 8, Japanese = 9 };

/// English for every code that the game has no words for.
constexpr Language toLanguage(int code)
{
    const auto language = static_cast<Language>(code);
    return language == Language::Korean || language == Language::Japanese ? language : Language::English;
}

/// What tells a language's variant of a file apart, as in "table_kr_region.json".
constexpr const char* fileSuffix(Language language)
{
    return language == Language::Korean ? "kr" : language == Language::Japanese ? "jp" : "en";
}

/// The child that a layout shows for the language, where it holds one for each.
constexpr const char* widgetName(Language language)
{
    return language == Language::English ? "eng" : fileSuffix(language);
}
