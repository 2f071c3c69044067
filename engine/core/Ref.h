#pragma once
// Weak references to engine objects. A destroyed object reads as null through every Ref,
// so a component that keeps a field pointing at another scene's object never dangles.
#include <memory>

namespace engine {

class Object {
public:
    Object() = default;
    // A copy is a new object with its own lifetime.
    Object(const Object&) : alive_(std::make_shared<char>(0)) {}
    Object& operator=(const Object&) { return *this; }
    virtual ~Object() = default;

    std::weak_ptr<char> lifetime() const { return alive_; }

protected:
    // Called when the engine destroys the object: every Ref to it turns null at once.
    void markDead() { alive_.reset(); }
    bool markedDead() const { return !alive_; }

private:
    std::shared_ptr<char> alive_ = std::make_shared<char>(0);
};

template <class T>
class Ref {
public:
    Ref() = default;
    Ref(std::nullptr_t) {}
    Ref(T* p) : p_(p) { if (p) token_ = p->lifetime(); }
    template <class U>
    Ref(const Ref<U>& o) : Ref(static_cast<T*>(o.get())) {}

    T* get() const { return token_.expired() ? nullptr : p_; }
    T* operator->() const { return get(); }
    T& operator*() const { return *get(); }
    explicit operator bool() const { return get() != nullptr; }
    bool operator==(const Ref& o) const { return get() == o.get(); }
    bool operator==(const T* o) const { return get() == o; }

private:
    T* p_ = nullptr;
    std::weak_ptr<char> token_;
};

}  // namespace engine
