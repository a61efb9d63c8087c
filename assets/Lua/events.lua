-- Plans the events page. It runs with no globals and no string methods; docs/updates.md has the contract.

local PAGE_SIZE = 5

local ERRANDS = {
    wins = "去过山",
    brew = "去炼制",
    roamCollect = "去探索",
    duel = "去切磋",
    breath = "去吐纳",
}

-- The position of the first item that passes, or else 1.
local function first(items, passes)
    for i = 1, #items do
        if passes(items[i]) then return i end
    end
    return 1
end

-- Pages count from 0, goals from 1.
local function pageOf(position)
    return position > 0 and (position - 1) // PAGE_SIZE or 0
end

local function row(goal)
    local prefix = goal.daily and "每日 · " or "累计 · "
    if goal.claimed then return { prefix = prefix, action = "done", text = "已领取" } end
    if goal.ready then return { prefix = prefix, action = "claim", text = "领取" } end
    return { prefix = prefix, action = "visit", text = ERRANDS[goal.kind] or "回山舍" }
end

return function(events, selection, page)
    if selection == 0 then
        selection = first(events, function(event) return event.pending > 0 end)
        page = pageOf(first(events[selection].goals, function(goal) return goal.ready end))
    end

    local goals = events[selection].goals
    local last = pageOf(#goals)
    if page > last then page = last end
    if page < 0 then page = 0 end

    local rows = {}
    for i = 1, PAGE_SIZE do
        local goal = goals[page * PAGE_SIZE + i]
        if goal then rows[i] = row(goal) end
    end

    return {
        selection = selection,
        page = page,
        title = "山野盛会",
        hint = "每日任务零点重置，盛会礼记得按时领",
        previous = (selection - 2) % #events + 1,
        following = selection % #events + 1,
        rows = rows,
    }
end
