#pragma once

#include <algorithm>
#include <cstddef>
#include <initializer_list>
#include <memory>
#include <string>
#include <typeinfo>
#include <vector>

// Pointers and lists whose misuse throws instead of being undefined.

class Object;

/// Rides in an empty reference that a lookup made, so that following it names what was looked for. As the deleter
/// of nothing it costs a reference no room, and nothing until a lookup misses.
struct MissingId {
    std::string id;
    void operator()(Object*) const {}
};

/// Names the type, and the id if a lookup made the empty reference, or that its id was empty.
[[noreturn]] void throwMissing(const std::type_info& type, const MissingId* missing = nullptr);
[[noreturn]] void throwOutOfRange(std::ptrdiff_t index, std::size_t size);

/// A checked pointer that owns nothing.
template <class T>
class Checked {
public:
    constexpr Checked(T* target = nullptr) : target(target) {}

    T& operator*() const {
        if (!target)
            throwMissing(typeid(T));
        return *target;
    }
    T* operator->() const { return &**this; }
    T* get() const { return target; }
    explicit operator bool() const { return target; }

private:
    T* target;
};

/// A checked, shared reference to a record; equal when it is the same record. T may be incomplete where it is held.
template <class T>
class Ref {
public:
    Ref() = default;
    Ref(std::nullptr_t) {}
    template <class U>
    requires std::is_convertible_v<U*, T*> Ref(const Ref<U>& other) : target(other.shared()) {}

    static Ref make() { return Ref(std::shared_ptr<Object>(std::make_shared<T>())); }
    /// Empty, but its error names the id that found nothing.
    static Ref missing(std::string id) { return Ref(std::shared_ptr<Object>(nullptr, MissingId{std::move(id)})); }
    /// Empty when the object is of another type. An empty one keeps what it was looked up by.
    static Ref narrow(const std::shared_ptr<Object>& object) {
        return !object || dynamic_cast<T*>(object.get()) ? Ref(object) : Ref();
    }

    T& operator*() const {
        if (!target)
            throwMissing(typeid(T), std::get_deleter<MissingId>(target));
        return *get();
    }
    T* operator->() const { return &**this; }
    T* get() const { return static_cast<T*>(target.get()); }
    explicit operator bool() const { return bool(target); }
    const std::shared_ptr<Object>& shared() const { return target; }

    /// The same record as a U, or nothing.
    template <class U>
    Ref<U> as() const {
        return Ref<U>::narrow(target);
    }
    template <class U>
    bool operator==(const Ref<U>& other) const {
        return target == other.shared();
    }

private:
    explicit Ref(std::shared_ptr<Object> object) : target(std::move(object)) {}

    std::shared_ptr<Object> target;
};

/// A list with checked indexes. As a record's field it also knows whether it was ever set, because in a delta
/// an empty list clears and an unset one changes nothing.
template <class T>
class CheckedList {
public:
    using value_type = T;

    CheckedList() = default;
    CheckedList(std::initializer_list<T> entries) : entries(entries), assigned(true) {}
    CheckedList(std::vector<T> entries) : entries(std::move(entries)), assigned(true) {}
    /// Records of a derived type, as records of their base.
    template <class U, class Entry = T>
    requires std::is_convertible_v<U*, decltype(std::declval<Entry>().get())>
    CheckedList(const CheckedList<Ref<U>>& other) : entries(other.begin(), other.end()), assigned(other.isSet()) {}

    int size() const { return int(entries.size()); }
    bool empty() const { return entries.empty(); }
    bool isSet() const { return assigned; }
    bool has(int index) const { return index >= 0 && index < size(); }

    const T& operator[](int index) const { return entries[checked(index)]; }
    T& operator[](int index) { return entries[checked(index)]; }
    const T& front() const { return (*this)[0]; }
    const T& back() const { return (*this)[size() - 1]; }
    /// The entry, or an empty one where there is none.
    T value(int index) const { return has(index) ? entries[index] : T(); }

    int indexOf(const T& entry) const {
        const auto found = std::find(begin(), end(), entry);
        return found == end() ? -1 : int(found - begin());
    }
    bool contains(const T& entry) const { return indexOf(entry) >= 0; }

    void push_back(T entry) {
        entries.push_back(std::move(entry));
        assigned = true;
    }
    void removeAt(int index) { entries.erase(entries.begin() + checked(index)); }

    auto begin() { return entries.begin(); }
    auto end() { return entries.end(); }
    auto begin() const { return entries.begin(); }
    auto end() const { return entries.end(); }

private:
    int checked(int index) const {
        if (!has(index))
            throwOutOfRange(index, entries.size());
        return index;
    }

    std::vector<T> entries;
    bool assigned = false;
};

template <class T>
using Records = CheckedList<Ref<T>>;
