#pragma once

#include "game/backend/api/Api.h"
#include "game/framework/Framework.h"

namespace game {

/// On a `ScrollList`: fetches its records when it is asked to while it shows and has no rows.
class LazyList final : public engine::Behaviour {
public:
    /// `onReply` makes the rows, or reports the failure. It does not run once the list's screen has begun to close.
    template <class Model>
    void SetSource(std::string endpoint, std::string query, Api::Handler<Model> onReply)
    {
        SetSource<Model>([endpoint] { return endpoint; }, std::move(query), std::move(onReply));
    }
    /// For an address that is made at each request, such as one that names the player: a sign-in can change who that
    /// is while the list's screen stays open.
    template <class Model>
    void SetSource(std::function<std::string()> endpoint, std::string query, Api::Handler<Model> onReply)
    {
        m_request = [=, this] {
            Api::Get<Model>(endpoint(), query, Guard([=, this](const Api::Reply<Model>& reply) {
                                m_list.SetLoading(false);
                                if (IsClosing())
                                    return;
                                if (reply)
                                    m_list.Clear();
                                onReply(reply);
                            }));
        };
    }

    /// Makes a `Row` from each record, in the stable order of `key`.
    template <class Row, class Record, class Order, class Key>
    void AddRows(std::vector<Record> records, Order order, Key key) const
    {
        std::ranges::stable_sort(records, order, key);
        for (const Record& record : records)
            AddRow<Row>(record);
    }

    template <class Row, class... Args>
    Row* AddRow(const Args&... args) const
    {
        return engine::Instantiate<Row>(m_list.Content(), args...);
    }

    void Fetch();
    void FetchIfEmpty();
    bool IsEmpty() const { return m_list.Content().DirectChildren().empty(); }
    bool IsLoading() const { return m_list.GetBool("loading"); }

private:
    bool IsClosing() const;

    engine::ScrollList m_list = Root();
    Action m_request;
};

} // namespace game
