/*
 * Supplies the default kernel-name register, built from the engine's kernel table and matched
 * without regard to case. It also holds the register pointer that GetKernelRegister returns and
 * SetKernelRegister replaces.
 */
#include "pipeline/chain/KernelRegister.h"

#include <QHash>

#include "engine/core/KernelTable.h"

namespace {

// Lower-case name -> table spelling, built once.
const QHash<QString, QString>& TableNames() {
    // The function-local static is built once, on first use. If two table names lower-case to the
    // same key, the later one overwrites the earlier.
    static const QHash<QString, QString> names = [] {
        QHash<QString, QString> h;
        for (const MP_KernelEntry& e : MP_GetKernelTable()) {
            const QString n = QString::fromLatin1(e.name);
            h.insert(n.toLower(), n);
        }
        return h;
    }();
    return names;
}

CKernelTableRegister g_tableRegister;
IKernelRegister* g_register = &g_tableRegister;

}  // namespace

bool CKernelTableRegister::IsKernelLoaded(const QString& name) const {
    return TableNames().contains(name.toLower());
}

QString CKernelTableRegister::CanonicalName(const QString& name) const {
    // A name the table does not know comes back exactly as given.
    return TableNames().value(name.toLower(), name);
}

IKernelRegister* GetKernelRegister() { return g_register; }
void SetKernelRegister(IKernelRegister* reg) { g_register = reg; }
