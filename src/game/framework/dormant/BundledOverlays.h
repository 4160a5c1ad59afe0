#pragma once

#include "engine/platform/Device.h"
#include "game/framework/assets/AssetBundleMngr.h"
#include "game/framework/screens/BaseOverlay.h"

/// Bases that no screen of the game derives from.
namespace game {

/// A screen whose template comes from the bundle of the last `AssetBundledButton` that ran its action.
template <class T>
class BaseBundledOverlay : public BaseGameBundleOverlay<T> {
public:
    static engine::Node InstantiateScreen(const engine::Node& /*parent*/)
    {
        return AssetBundleMngr::Instance()->InstantiateResource(engine::TypeName<T>(), Canvas::AppRoot());
    }
};

/// A bundled screen whose template has the properties "lineCount" and "speed" for its animation.
template <class T>
class BaseSpecialPopup : public BaseBundledOverlay<T> {
public:
    using BaseBundledOverlay<T>::Open;
    void Open(double p_speed)
    {
        Open();
        this->Root().Set("lineCount", m_lineCount);
        this->Root().Set("speed", p_speed);
    }

protected:
    int m_lineCount = 0;
};

/// A listener on an object of its own. Creating one switches multi-touch off and lets game time run.
template <class T>
class BaseEventListener : public engine::Behaviour {
public:
    static T* Instance() { return s_instance; }
    static T* Exist() { return s_instance; }

    static void Create(const engine::Node& p_parent = {})
    {
        if (!s_instance)
            s_instance = engine::Node::Create(engine::TypeName<T>(), p_parent).template Add<T>();
    }

    virtual void OnOverlayChange(ICanvasInteractable* /*p_canvas*/, int /*p_overlayCount*/) {}

protected:
    BaseEventListener()
    {
        engine::Input::SetMultiTouchEnabled(false);
        engine::Time::SetScale(1);
    }

private:
    static inline engine::Ref<T> s_instance;
};

/// A bare holder of one instance.
template <class T>
class SingletonOnDemand {
public:
    static T* Instance() { return instance_; }
    static void SetInstance(T* instance) { instance_ = instance; }

private:
    static inline T* instance_ = nullptr;
};

} // namespace game
