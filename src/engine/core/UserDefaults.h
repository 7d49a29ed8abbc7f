#pragma once

#include <map>
#include <string>

/// The few settings that outlive a run, among them the account key: the player's only credential. Changes reach the
/// disk on `flush`. Rendering thread only.
class UserDefaults {
public:
    static UserDefaults& shared();

    /// Forgets what is held and reads the store of the data folder. One that cannot be read is set aside.
    void load();
    /// False, with a log line, when the store could not be written.
    bool flush();

    bool getBool(const std::string& key, bool fallback) const;
    int getInt(const std::string& key, int fallback) const;
    float getFloat(const std::string& key, float fallback) const;
    std::string getString(const std::string& key, const std::string& fallback = {}) const;

    void setBool(const std::string& key, bool value);
    void setInt(const std::string& key, int value);
    void setFloat(const std::string& key, float value);
    void setString(const std::string& key, std::string value);

private:
    bool parse(const std::string& text);
    void setAside();

    /// Empty while there is no file that may be written.
    std::string m_path;
    std::map<std::string, std::string> m_values;
    bool m_changed = false;
};
