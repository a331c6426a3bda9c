// The next-year preparation files: "PreparationAS.zip" in the sub-folder "<year>-<year + 1>" of
// the folder registered under "PREPARATIONANNEESUIVANTE". A file replaced is first copied into
// the sub-folder "SauvegardeAS" beside it, named by the time ("yyyy_mm_dd_hh_nn.zip", then
// "_1", "_2"… when that name is taken), and stays in place until the new one is whole.
#pragma once

#include "app/I_GestionBasesAnneesPrecedentes.h"
#include "core/base/ResourceString.h"
#include "core/systeme/I_GestionnaireRepertoire.h"

namespace qv {

QV_RESOURCESTRING(SConfigurationErronee, u"Configuration erronée")
QV_RESOURCESTRING(SErreurGestionFichierSauvegarde, u"Erreur gestion fichier de sauvegarde : %s")
QV_RESOURCESTRING(SFichierPreparationExistant, u"Le fichier de préparation existe déjà (%s)")

inline constexpr char16_t CCodeRepertoirePreparationAnneeSuivante[] = u"PREPARATIONANNEESUIVANTE";

class TGestionBasePreparationAnneeSuivante : public TObjetInterfacable,
                                             public virtual IGestionBasePreparationAnneeSuivante {
  QV_CLASSE(TGestionBasePreparationAnneeSuivante)
  QV_INTERFACES(TObjetInterfacable, IGestionBasePreparationAnneeSuivante)
 public:
  explicit TGestionBasePreparationAnneeSuivante(TRef<IGestionnaireRepertoire> AGestionnaireRepertoire)
      : TObjetInterfacable(true), FGestionnaireRepertoire(std::move(AGestionnaireRepertoire)) {}

  // "Configuration erronée" without the registered folder, or when it does not exist.
  String GetNomFichierPreparation(Integer AAnnee) override;
  void ConstruirePreparation(const TConstructionPreparation& AConstruire, Integer AAnnee, bool ARemplacer) override;

  // The time the saved copies are named by (Now() unless set), for tests.
  std::function<TDateTime()> FMaintenant;

 private:
  TRef<IGestionnaireRepertoire> FGestionnaireRepertoire;
};

}  // namespace qv
