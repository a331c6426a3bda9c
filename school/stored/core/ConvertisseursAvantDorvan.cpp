#include "school/stored/core/ConvertisseursAvantDorvan.h"

#include <utility>

#include "core/base/Exception.h"
#include "core/config/JournalEvenements.h"
#include "school/stored/core/ServicesConversionNet.h"
#include "store/NetXiDor.h"
#include "school/tables/core/TableDor_Ville.h"
#include "store/NetXiDor.h"

namespace qv {

Cardinal VilleDepuisLibelle(TBaseXi* ABase, const String& ALibelle, Cardinal ADepartement) {
  auto* Villes = ABase ? ABase->ChercherTable<TXiVille>() : nullptr;
  if (!Villes || ALibelle.empty()) return 0;
  if (const Cardinal Numero = Villes->ChercherParLibelleEtDepartement(ALibelle, ADepartement)) return Numero;
  const TRef<IServicesConversionNet> Services = GetServicesConversionNet();
  if (!Services) return 0;
  TypeVille Ville;
  Villes->InitialiserContenu(Ville);
  Ville.Libelle = ALibelle;
  Ville.NumeroDepartement = ADepartement;
  try {
    return Services->CreerVille(ABase, Ville);
  } catch (const Exception&) {
    // A town that cannot be made leaves the place without town.
    return 0;
  }
}

void TConvertisseurRessourceHistorique::ModifierTranslationHistorique(Cardinal AAncien, Cardinal ANouveau,
                                                                     bool AHistorique) {
  FTranslations[AAncien] = {ANouveau, AHistorique};
}

Cardinal TConvertisseurRessourceHistorique::TranslaterAvecHistorique(Cardinal AAncien, bool& AHistorique) const {
  const auto It = FTranslations.find(AAncien);
  AHistorique = It != FTranslations.end() && It->second.Historique;
  return It == FTranslations.end() ? 0 : It->second.Nouveau;
}

void TConvertisseurClasseHistorique::AjouterInfosResurrection(Cardinal AAncienne,
                                                              const TypeInfosResurrectionClasse& AInfos) {
  FInfosResurrection[AAncienne] = AInfos;
}

Cardinal TConvertisseurClasseHistorique::NiveauDeClasse(Cardinal AAncienne) const {
  const auto It = FInfosResurrection.find(AAncienne);
  return It == FInfosResurrection.end() ? 0 : It->second.NumeroNiveau;
}

Cardinal TLieuxAvantDorvan::NumeroPays(Cardinal AIdentLieu) const {
  const auto It = FLieux.find(AIdentLieu);
  return It == FLieux.end() ? 0 : It->second.Lieu.NumeroPays;
}

Cardinal TLieuxAvantDorvan::NumeroVille(TBaseXi* ABase, Cardinal AIdentLieu) {
  const auto It = FLieux.find(AIdentLieu);
  if (It == FLieux.end()) return 0;
  TEntree& E = It->second;
  if (!E.VilleCherchee) {
    E.VilleCherchee = true;
    E.NumeroVille = VilleDepuisLibelle(ABase, E.Lieu.Libelle, E.Lieu.NumeroDepartement);
  }
  return E.NumeroVille;
}

void TResponsablesAvantDorvan::Ajouter(Cardinal AIdentFamille, const TypeResponsableFamilleAvantDorvan& AResponsable) {
  auto& Famille = FFamilles[AIdentFamille];
  for (auto& R : Famille)
    if (R.NumeroResponsable == AResponsable.NumeroResponsable) {
      R = AResponsable;
      return;
    }
  Famille.push_back(AResponsable);
}

std::vector<TypeResponsableFamilleAvantDorvan> TResponsablesAvantDorvan::Responsables(Cardinal AIdentFamille) const {
  const auto It = FFamilles.find(AIdentFamille);
  return It == FFamilles.end() ? std::vector<TypeResponsableFamilleAvantDorvan>{} : It->second;
}

void TConvertisseurVilleDepartement::ConvertirDepuisLibelles(TBaseXi* ABase, const String& AVille,
                                                             Cardinal& ANumeroVille, Cardinal& ANumeroDepartement) {
  ANumeroVille = 0;
  ANumeroDepartement = 0;
  auto* Villes = ABase ? ABase->ChercherTable<TXiVille>() : nullptr;
  if (!Villes || AVille.empty()) return;
  if (const Cardinal Numero = Villes->ChercherParLibelleSansAccents(AVille, false)) {
    ANumeroVille = Numero;
    ANumeroDepartement = Villes->Lire(Numero).NumeroDepartement;
    return;
  }
  ANumeroVille = VilleDepuisLibelle(ABase, AVille, 0);
}

void TConvertisseurEleveHistorique::Ajouter(Cardinal AAncien, Cardinal ANouveau, bool AHistorique,
                                            const TypeInfosEleveHistorique& AInfos) {
  ModifierTranslationHistorique(AAncien, ANouveau, AHistorique);
  FInfos[AAncien] = AInfos;
}

const TypeInfosEleveHistorique* TConvertisseurEleveHistorique::Infos(Cardinal AAncien) const {
  const auto It = FInfos.find(AAncien);
  return It == FInfos.end() ? nullptr : &It->second;
}

std::vector<std::pair<Cardinal, Cardinal>> TConvertisseurEleveHistorique::ResponsablesDesHistoriques() const {
  std::vector<std::pair<Cardinal, Cardinal>> R;
  for (const auto& [Ancien, Infos] : FInfos) {
    bool Historique = false;
    const Cardinal Garde = TranslaterAvecHistorique(Ancien, Historique);
    if (Historique) R.emplace_back(Garde, Infos.NumeroResponsable);
  }
  return R;
}

TConvertisseurEleveHistorique* AbandonnerSiEleveHistorique(const TDictionnaireConvertisseurs* AConvertisseurs,
                                                           Cardinal AIdentEleve, TRef<IErreur>& AErreur) {
  if (AIdentEleve == 0) return nullptr;
  auto* Separation = ConvertisseurAvantDorvan<TConvertisseurEleveHistorique>(AConvertisseurs, CNomConvertisseurEleveHistorique);
  bool Historique = false;
  if (Separation) Separation->TranslaterAvecHistorique(AIdentEleve, Historique);
  if (!Historique) return nullptr;
  AErreur = TRef<IErreur>(Creer<TErreurAbandonLectureArticle>().get());
  return Separation;
}

void ConvertirDansSaTransaction(TBaseXi* ABase, const char16_t* ALieu, const std::function<bool()>& AFaire) {
  TRef<ITransactionBase> Niveau;
  try {
    Niveau = ABase->DebuterTransaction(cModeTransactionNormal);
    const bool Garde = AFaire();
    if (const TRef<ITransactionBase> Fait = std::exchange(Niveau, {})) Garde ? Fait->Valider() : Fait->Annuler();
  } catch (const std::exception&) {
    JournaliserExceptionIgnoree(ALieu);
    if (Niveau) {
      try {
        Niveau->Annuler();
      } catch (const std::exception&) {
        JournaliserExceptionIgnoree(ALieu);
      }
    }
  }
}

}  // namespace qv
