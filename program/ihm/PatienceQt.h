// The wait window with its window: the values, options and refresh policy of the administration's
// wait window (ui/admin/QVPatience.h), shown by the window of ui/widgets/QVFichePatience.h. The
// window lives as long as the object, which frees itself with its last reference.
#pragma once

#include <memory>

#include "ui/admin/QVPatience.h"
#include "ui/widgets/QVFichePatience.h"

namespace qv {

class TQVSkinPatienceQt : public TQVSkinPatience {
 public:
  TQVSkinPatienceQt(const String& AMessage, Byte AOptions, TQVbsSkinData* ASkinData);
  ~TQVSkinPatienceQt() override;

  void SetMessage(const String& ATexte) override;
  void SetTexteInfoProgression(const String& ATexte) override;
  void SetOptions(Byte AOptions) override;
  void Afficher() override;
  void Masquer() override;
  TQVCustomPatienceSkinnable* Fenetre() const { return FFenetre.get(); }

 protected:
  void RafraichirBarre() override;

 private:
  std::unique_ptr<TQVCustomPatienceSkinnable> FFenetre;
};

// What a set of options shows.
TAffichagePatience AffichageSelonOptions(Byte AOptions);
// The maker of the windowed program's wait windows (DefinirCreateurProgression), with the skin
// manager's skin data when there is one.
TRef<IProgressionFenetre> CreerProgressionQt(const String& AMessage, Byte AOptions);

}  // namespace qv
