// The register of kernel names that the operator definitions loaded. A preset entry whose kernel
// the register does not know is refused by CPostProcessing::Load. Until the operator
// definitions are read, the register answers from the engine's kernel table.
#pragma once

#include <QString>

class IKernelRegister {
public:
    virtual ~IKernelRegister() = default;
    // Whether the name is a loaded kernel, compared without regard to case.
    virtual bool IsKernelLoaded(const QString& name) const = 0;
    // The register's own spelling of a loaded name (the name itself when not loaded).
    virtual QString CanonicalName(const QString& name) const { return name; }
};

// Every name of the engine's kernel table, built or not.
class CKernelTableRegister : public IKernelRegister {
public:
    bool IsKernelLoaded(const QString& name) const override;
    QString CanonicalName(const QString& name) const override;
};

// The register that CPostProcessing::Load asks; null asks none (every kernel is taken). At
// program start it is the kernel-table register. Not owned; set on the interface thread.
IKernelRegister* GetKernelRegister();
void SetKernelRegister(IKernelRegister* reg);
