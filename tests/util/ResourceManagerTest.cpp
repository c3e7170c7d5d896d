#include "util/ResourceManager.h"

#include <functional>
#include <gtest/gtest.h>
#include <thread>

namespace
{

struct sWord
{
    ~sWord() { onDelete(); }

    std::string text;
    std::function<void()> onDelete = [] {};
};

class WordManager : public cResourceManager<sWord>
{
public:
    ~WordManager() override { DeleteAll(); }
    const char* GetTypeName() const override { return "Word"; }

    std::function<void(sWord&)> whileLoading = [](sWord&) {};
    bool deferDeletion = false;
    std::vector<std::unique_ptr<sWord>> deferred;

private:
    std::unique_ptr<sWord> LoadResource(const std::string& name, std::string&, EmptyLoadContext&) override
    {
        if (name == "missing")
            return nullptr;
        auto word = std::make_unique<sWord>(name);
        whileLoading(*word);
        return word;
    }

    bool CanUnload(sWord* word) override
    {
        if (deferDeletion)
            deferred.emplace_back(word);
        return !deferDeletion;
    }
};

TEST(ResourceManager, SharesUntilTheLastRelease)
{
    WordManager words;
    sWord* word = words.Load("Rope");
    EXPECT_EQ(words.Load("other", "rope"_hash), word);
    words.Release("rope"_hash);
    EXPECT_EQ(words.GetById("rope"_hash), word);
    words.Release("rope"_hash);
    EXPECT_EQ(words.GetById("rope"_hash), nullptr);

    words.Release("rope"_hash);
    EXPECT_EQ(words.Load("missing"), nullptr);
    EXPECT_EQ(words.LoadedCount(), 0u);
}

TEST(ResourceManager, ResourcesMayReferToOthersButNotToThemselves)
{
    WordManager words;
    words.whileLoading = [&](sWord& word) {
        EXPECT_EQ(words.Load("outer"), nullptr);
        if (word.text == "outer" && words.Load("inner"))
            word.onDelete = [&] { words.Release("inner"_hash); };
    };
    words.Load("outer");
    EXPECT_EQ(words.LoadedCount(), 2u);
    words.Release("outer"_hash);
    EXPECT_EQ(words.LoadedCount(), 0u);
    words.Load("outer");
}

TEST(ResourceManager, ReleaseDuringALoadAbandonsIt)
{
    WordManager words;
    words.whileLoading = [&](sWord&) { words.Release("rope"_hash); };
    EXPECT_EQ(words.Load("rope"), nullptr);
    EXPECT_EQ(words.LoadedCount(), 0u);
}

TEST(ResourceManager, InsertReplacesAndTheManagerMayKeepWhatIsUnloaded)
{
    WordManager words;
    words.deferDeletion = true;
    words.Load("rope");
    words.Insert("rope"_hash, std::make_unique<sWord>("chain"));
    words.Release("rope"_hash);
    EXPECT_EQ(words.GetById("rope"_hash)->text, "chain");
    words.Release("rope"_hash);
    ASSERT_EQ(words.deferred.size(), 2u);
    EXPECT_EQ(words.deferred[0]->text, "rope");
}

TEST(ResourceManagerThreads, TwoThreadsLoadAndReleaseOneResource)
{
    WordManager words;
    const auto churn = [&] {
        for (int i = 0; i < 2000; ++i)
        {
            const sWord* word = words.Load("rope");
            if (!word)
                continue;
            EXPECT_EQ(words.GetById("rope"_hash), word);
            EXPECT_EQ(word->text, "rope");
            words.Release("rope"_hash);
        }
    };
    std::jthread other(churn);
    churn();
    other.join();
    EXPECT_EQ(words.LoadedCount(), 0u);
}

} // namespace
