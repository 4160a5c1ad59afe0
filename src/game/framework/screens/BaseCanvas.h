#pragma once

#include "game/framework/Framework.h"

namespace game {

class ICanvasInteractable {
public:
    virtual ~ICanvasInteractable() = default;
    virtual void Open() = 0;
    virtual void Close() = 0;
};

/// A screen without fades: hidden until it is opened, and destroyed when it is closed.
class Canvas : public engine::Behaviour, public ICanvasInteractable {
public:
    void Open() override;
    void Close() override;

    /// The node whose alpha fades the whole screen.
    const engine::Node& CanvasGroup() const { return Root(); }
    void SetSortingOrder(int p_order) const { Root().SetSortingOrder(p_order); }

    /// The parent of every screen.
    static engine::Node AppRoot();
};

/// Makes a screen the only one of its type, created hidden from the template of the same name.
template <class T, class Base>
class SingleScreen : public Base {
public:
    /// Creates the screen, hidden, when it does not exist.
    static T* Instance()
    {
        Create();
        return Exist();
    }

    /// The screen if it has been created, whether or not it shows; otherwise null.
    static T* Exist()
    {
        Base* screen = s_instance;
        return screen && screen->IsAlive() ? static_cast<T*>(screen) : nullptr;
    }

    /// The screen if it exists and shows, also while it fades out; otherwise null.
    static T* IfOpen()
    {
        T* screen = Exist();
        return screen && screen->IsActive() ? screen : nullptr;
    }

    static void Create(const engine::Node& p_parent = Canvas::AppRoot())
    {
        if (!Exist())
            T::InstantiateScreen(p_parent).template AddInactive<T>();
    }

    static engine::Node InstantiateScreen(const engine::Node& parent)
    {
        return engine::Template::Named(engine::TypeName<T>()).Instantiate(parent);
    }

protected:
    template <class... Args>
    explicit SingleScreen(Args... args) : Base(args...)
    {
        s_instance = this;
    }

    /// Lets a screen that is fading out make way for a new one at once.
    void Forget()
    {
        if (s_instance == this)
            s_instance = nullptr;
    }

private:
    static inline engine::Ref<Base> s_instance;
};

template <class T>
class BaseCanvas : public SingleScreen<T, Canvas> {};

} // namespace game
