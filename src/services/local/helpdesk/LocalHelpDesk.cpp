#include "services/local/helpdesk/LocalHelpDesk.h"

#include "engine/Engine.h"
#include "engine/core/Strings.h"
#include "engine/platform/Device.h"
#include "engine/platform/Files.h"
#include "engine/scene/Scene.h"
#include "services/local/Journal.h"

namespace services::local {

namespace {

struct Article {
    std::int64_t section = 0;
    std::string title;
    std::vector<std::string> paragraphs;
    JSON_FIELDS(section, title, paragraphs)
};

template <class T, class... Args>
void ShowOnce(Args... args)
{
    if (engine::FindAll<T>().empty())
        engine::Instantiate<T>(engine::Scene::PersistentRoot(), std::move(args)...);
}

/// Goes with its cross or the back key.
class Sheet : public engine::Behaviour {
    void Awake() override
    {
        Child("m_btnClose").OnClick(this, [this] { Root().Destroy(); });
    }

    void Update() override
    {
        if (engine::Input::BackPressed(Root()))
            Root().Destroy();
    }
};

class HelpRequestSheet final : public Sheet {
public:
    explicit HelpRequestSheet(HelpDesk::Request request) : m_request(std::move(request))
    {
        engine::Text(Child("m_txtSubject")).SetText(m_request.subject);
        Child("m_btnDone").OnClick(this, [this] { Root().Destroy(); });
    }

private:
    void Send()
    {
        engine::Json fields = engine::Json::object();
        for (const auto& [id, value] : m_request.customFields)
            fields[std::to_string(id)] = value;
        const bool saved = AppendToJournal("tickets", {{"subject", m_request.subject},
                                                       {"description", m_message.GetText()},
                                                       {"tags", m_request.tags},
                                                       {"customFields", fields}});
        Root().Set(saved ? "sent" : "failed", true);
    }

    HelpDesk::Request m_request;
    engine::Button m_btnSend = Child("m_btnSend").OnClick(this, &HelpRequestSheet::Send);
    engine::InputField m_message = Child("m_message").On("edited", this, [this] {
        m_btnSend.SetInteractable(!engine::Strings::Trim(m_message.GetText()).empty());
    });
};

class HelpCenterSheet final : public Sheet {
public:
    HelpCenterSheet(const std::vector<std::int64_t>& sectionIds, const HelpDesk::Request& contact)
    {
        Child("m_btnContact").OnClick(this, [contact] { ShowOnce<HelpRequestSheet>(contact); });

        const auto articles = engine::json::Read<std::vector<Article>>(engine::Files::Content("help/articles.json"));
        for (const Article& article : articles.value_or(std::vector<Article>())) {
            if (std::ranges::count(sectionIds, article.section) > 0)
                AddRow(article);
        }
    }

private:
    void AddRow(const Article& article)
    {
        const engine::Button row = engine::Template::Named("HelpArticleRow").Instantiate(m_articles.Content());
        row.SetText(article.title);
        row.OnClick(this, [this, article, row] { Show(article, row); });
        if (!m_selected)
            Show(article, row);
    }

    void Show(const Article& article, const engine::Button& row)
    {
        std::exchange(m_selected, row).SetSelected(false);
        row.SetSelected(true);
        m_txtHeading.SetText(article.title);
        m_txtArticle.SetText(engine::Strings::Join(article.paragraphs, "\n\n"));
        m_reader.SetScrollPosition(0);
    }

    engine::ScrollList m_articles = Child("m_articles");
    engine::ScrollList m_reader = Child("m_reader");
    engine::Text m_txtHeading = Child("m_txtHeading");
    engine::Text m_txtArticle = Child("m_txtArticle");
    engine::Button m_selected;
};

} // namespace

void LocalHelpDesk::ShowHelpCenter(std::vector<std::int64_t> sectionIds, Request contact)
{
    ShowOnce<HelpCenterSheet>(std::move(sectionIds), std::move(contact));
}

void LocalHelpDesk::ShowRequestForm(Request request)
{
    ShowOnce<HelpRequestSheet>(std::move(request));
}

} // namespace services::local
