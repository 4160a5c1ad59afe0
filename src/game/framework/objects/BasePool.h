#pragma once

#include "game/framework/Framework.h"

namespace game {

/// Effect objects, made from the template named after `T` and handed out in order. It grows by one when all are in
/// use, and takes them back all at once.
template <class T>
class BasePool : public engine::Behaviour {
public:
    void InitPool(int p_items)
    {
        for (int i = 0; i < p_items; ++i)
            m_pool.push_back(InstantiateObject());
        EmptyPool();
    }

    /// The caller activates and places it.
    T* GetFromPool()
    {
        if (m_currentActive == m_pool.size())
            m_pool.push_back(InstantiateObject());
        return m_pool[m_currentActive++];
    }

    void ActivatePool()
    {
        for (T* object : InUse())
            object->SetActive(true);
    }

    void DeactivatePool()
    {
        for (T* object : m_pool)
            object->SetActive(false);
    }

    void EmptyPool()
    {
        DeactivatePool();
        m_currentActive = 0;
    }

    void DestroyPool()
    {
        Root().DestroyChildren();
        m_pool.clear();
        m_currentActive = 0;
    }

    T* InstantiateObject() { return m_poolTemplate.Instantiate(Root()).template Add<T>(); }

    /// What has been handed out since the pool was last emptied.
    std::span<T* const> InUse() const { return std::span(m_pool).first(m_currentActive); }

private:
    engine::Template m_poolTemplate = engine::Template::Named(engine::TypeName<T>());
    std::vector<T*> m_pool;
    std::size_t m_currentActive = 0;
};

} // namespace game
