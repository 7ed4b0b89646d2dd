// The shared project state: the variables every window of a run shares.
#pragma once

#include <map>
#include <memory>
#include <set>
#include <string>
#include <typeindex>

#include "shared/bar_tables.h"
#include "shared/record_table.h"
#include "shared/stress_tables.h"

namespace mv {

class Form;
class Surface;

// What `TargetObject` designates: a design window (whose bar and grade choices the tables read)
// or a drawing surface (the preview page or the printer).
struct TargetRef {
    Form* window = nullptr;
    Surface* surface = nullptr;
};

// The bar tables (SlabBarName1 ..), the allowable-stress tables (SteelAllowLong ..) and ConcreteStrength
// are members of the state itself, so every window reads them by the names the calculations use.
struct SharedState : BarTables, StressTables {
    std::string ProjectTitle;
    int FoundationKind = 0;
    std::string ProjectIndexPath;
    TargetRef TargetObject;
    // The damaged files of the open project already reported: each is reported once per opening.
    std::set<std::string> ReportedFiles;
    // Each file of the open project as this instance last read or wrote it (by its path): another
    // instance may have the same project open, and what it wrote since must not be written over.
    struct KnownFile {
        bool present = false;   // a regular file was there
        bool readable = false;  // and its bytes could be read
        std::string bytes;
        std::string reason;     // why a file that was there could not be read
        bool operator==(const KnownFile&) const = default;
    };
    std::map<std::string, KnownFile> KnownFiles;
    // The data files whose rows stand in their tables as this instance placed them from the file as it
    // knows it (by path). Read again unchanged, a file is not placed again: a second placement could put
    // a row elsewhere than the window showed it.
    struct PlacedFile {
        bool damaged = false;  // the read found the file damaged (reported)
        bool operator==(const PlacedFile&) const = default;
    };
    std::map<std::string, PlacedFile> PlacedFiles;
    // The data files this instance has written or removed since the project was opened (by path). The first
    // write that replaces or removes a file read damaged keeps a copy of it as read; after it, the file is
    // this instance's own.
    std::set<std::string> WrittenFiles;
    // The project index, where this instance read it damaged (by path): its first replacement keeps a copy
    // of it as read, as a data file's does.
    std::set<std::string> DamagedIndexes;
    // The files that a read found changed by another instance since this instance last read or wrote
    // them (by path), each with its name and as it was found, so that one change is said once. Until the
    // project is opened again nothing of it is written.
    struct ChangedFile {
        std::string name;
        KnownFile found;
    };
    std::map<std::string, ChangedFile> ChangedElsewhere;

    // Each check's own variables (Vars_b1, Vars_b2 ..., declared with the check): made on first use
    // and kept for the run, so a window that holds on to them never sees them move.
    template <class V> V& vars() {
        Held& held = checkVars_[std::type_index(typeid(V))];
        if (!held.vars) {
            held.vars = std::make_shared<V>();
            held.reset = [](void* v) { *static_cast<V*>(v) = V(); };
            held.clone = [](const void* v) -> std::shared_ptr<void> { return std::make_shared<V>(*static_cast<const V*>(v)); };
            held.assign = [](void* to, const void* from) { *static_cast<V*>(to) = *static_cast<const V*>(from); };
        }
        return *static_cast<V*>(held.vars.get());
    }

    // A project starts from rows and results of its own (every check's variables start afresh, in place)
    // and reports its damaged files and knows its files afresh.
    void resetProjectData() {
        ReportedFiles.clear();
        KnownFiles.clear();
        PlacedFiles.clear();
        WrittenFiles.clear();
        DamagedIndexes.clear();
        ChangedElsewhere.clear();
        for (auto& [type, held] : checkVars_) held.reset(held.vars.get());
    }

    // A copy of the whole state that shares nothing with it, and its putting back in place (every
    // check's variables keep their address): a recalculation tried and withdrawn changes nothing.
    SharedState deepCopy() const {
        SharedState copy(*this);
        for (auto& [type, held] : copy.checkVars_) held.vars = held.clone(held.vars.get());
        return copy;
    }
    void restoreFrom(const SharedState& copy) {
        auto mine = std::move(checkVars_);
        *this = copy;
        checkVars_ = std::move(mine);
        for (auto& [type, held] : checkVars_) {
            auto it = copy.checkVars_.find(type);
            if (it != copy.checkVars_.end())
                held.assign(held.vars.get(), it->second.vars.get());
            else
                held.reset(held.vars.get());
        }
    }

private:
    struct Held {
        std::shared_ptr<void> vars;
        void (*reset)(void*) = nullptr;
        std::shared_ptr<void> (*clone)(const void*) = nullptr;
        void (*assign)(void*, const void*) = nullptr;
    };
    std::map<std::type_index, Held> checkVars_;
};

}  // namespace mv
