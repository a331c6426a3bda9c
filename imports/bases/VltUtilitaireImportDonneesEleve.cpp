#include "imports/bases/VltUtilitaireImportDonneesEleve.h"

#include <algorithm>

#include "school/services/core/AideServicesVlt.h"
#include "school/services/people/DetailsResponsablesEleve.h"
#include "school/services/people/VltRelationEleveResponsable.h"
#include "school/services/people/VltResponsable.h"
#include "school/services/people/I_ServiceResponsable.h"
#include "school/tables/communication/Requetes_AuthentifiantResponsable.h"
#include "school/tables/people/TableDor_RelationEleveResponsable.h"
#include "school/tables/people/TableDor_Responsable.h"
#include "school/tables/people/TableDor_Authentifiant.h"
#include "tables/TableDor.h"

namespace qv {

namespace {

bool MemeTexte(const String& A, const String& B) { return !ChainesDifferentesSansCasseNiAccents(A, B); }

// A guardian login of that kind as a new record holds it.
TypeAuthentifiant AuthentifiantInitial(TypeGenreAuthentifiant AGenre) {
  TypeAuthentifiant A{};
  if (TXiAuthentifiant* T = TableCourante<TXiAuthentifiant>()) T->InitialiserAuthentifiant(AGenre, GConnex_Resp, A);
  return A;
}

// The collected login replaces the created one when it is given (not the login of a fresh
// record) and differs from it, in clear and ignoring case; the password under the same test
// when AAvecMotDePasse. Whether one was replaced.
bool Remplacer(const TypeAuthentifiant& ACollecte, TypeGenreAuthentifiant AGenre, bool AAvecMotDePasse,
               TypeAuthentifiant& ACree) {
  const TypeAuthentifiant Vide = AuthentifiantInitial(AGenre);
  bool Remplace = false;
  if (!ACollecte.Login.Egal(Vide.Login) && !ACollecte.Login.Egal(ACree.Login)) {
    ACree.Login = ACollecte.Login;
    Remplace = true;
  }
  if (AAvecMotDePasse && !ACollecte.MotDePasse.Egal(Vide.MotDePasse) && !ACollecte.MotDePasse.Egal(ACree.MotDePasse)) {
    ACree.MotDePasse = ACollecte.MotDePasse;
    Remplace = true;
  }
  return Remplace;
}

}  // namespace

TDataResponsable::TDataResponsable() {
  if (TXiResponsable* T = TableCourante<TXiResponsable>()) T->InitialiserContenu(FResponsable);
  if (TXiCoordonnees* T = TableCourante<TXiCoordonnees>()) T->InitialiserContenu(FCoordonnees);
  FAuthentifiant = AuthentifiantInitial(GAut_Dorvan);
  FAuthentifiantENT = AuthentifiantInitial(GAut_ENT);
  FAuthentifiantCAS = FAuthentifiant;
}

Integer TListeDataResponsable::IndexOf(Cardinal ANoResponsable) const {
  for (size_t I = 0; I < size(); ++I)
    if ((*this)[I]->FNumeroArticle == ANoResponsable) return static_cast<Integer>(I);
  return -1;
}

Integer TListeDataResponsable::IndexOf(const String& ANom, const String& APrenom, const String& AAdresse1,
                                       Cardinal ANoCivilite) const {
  for (size_t I = 0; I < size(); ++I) {
    const TDataResponsable& D = *(*this)[I];
    if (MemeTexte(D.FResponsable.Nom, ANom) && MemeTexte(D.FResponsable.Prenoms, APrenom) &&
        MemeTexte(D.FCoordonnees.Adresse1, AAdresse1) && D.FResponsable.NumeroCivilite == ANoCivilite)
      return static_cast<Integer>(I);
  }
  return -1;
}

Integer TListeDataEleveResponsable::IndexOf(Cardinal AResponsableLegal) const {
  for (size_t I = 0; I < size(); ++I)
    if ((*this)[I]->FResponsableLegal == AResponsableLegal) return static_cast<Integer>(I);
  return -1;
}

Integer TListeEleveListeDataResponsable::IndexOf(Cardinal ANumeroEleve) const {
  for (size_t I = 0; I < size(); ++I)
    if ((*this)[I]->FNumeroEleve == ANumeroEleve) return static_cast<Integer>(I);
  return -1;
}

void TImportDataEleves::AjouterResponsableALEleve(Cardinal ANumeroEleve, Cardinal ANumeroResponsable,
                                                  const TypeResponsable& AResponsable, const TypeCoordonnees& ACoordonnees,
                                                  const TypeAuthentifiant& AAuthentifiant,
                                                  const TypeAuthentifiant& AAuthentifiantENT, Boolean AVecIDCAS,
                                                  const TypeAuthentifiant& AAuthentifiantCAS, Cardinal AResponsableLegal,
                                                  Cardinal ANoLienParente, Boolean ATraite) {
  Integer Position = ANumeroResponsable != 0
                         ? FListeResponsables.IndexOf(ANumeroResponsable)
                         : FListeResponsables.IndexOf(AResponsable.Nom, AResponsable.Prenoms, ACoordonnees.Adresse1,
                                                      AResponsable.NumeroCivilite);
  if (Position < 0) {
    auto D = std::make_unique<TDataResponsable>();
    D->FNumeroArticle = ANumeroResponsable;
    D->FResponsable = AResponsable;
    D->FCoordonnees = ACoordonnees;
    D->FAuthentifiant = AAuthentifiant;
    D->FAuthentifiantENT = AAuthentifiantENT;
    D->FAvecIdCAS = AVecIDCAS;
    if (AVecIDCAS) D->FAuthentifiantCAS = AAuthentifiantCAS;
    D->FTraite = ATraite;
    FListeResponsables.push_back(std::move(D));
    Position = static_cast<Integer>(FListeResponsables.size()) - 1;
  } else {
    FListeResponsables[Position]->FTraite = ATraite;
  }

  Integer PositionEleve = FListeEleveListeDataResponsable.IndexOf(ANumeroEleve);
  if (PositionEleve < 0) {
    auto E = std::make_unique<TEleveListeDataResponsable>();
    E->FNumeroEleve = ANumeroEleve;
    FListeEleveListeDataResponsable.push_back(std::move(E));
    PositionEleve = static_cast<Integer>(FListeEleveListeDataResponsable.size()) - 1;
  }
  TListeDataEleveResponsable& Liens = FListeEleveListeDataResponsable[PositionEleve]->FListeDataEleveResponsable;
  if (AResponsableLegal != 0 && Liens.IndexOf(AResponsableLegal) >= 0) return;
  auto L = std::make_unique<TDataEleveResponsable>();
  L->FIndexListeDataResponsable = Position;
  L->FResponsableLegal = AResponsableLegal;
  L->FNoLienParente = ANoLienParente;
  Liens.push_back(std::move(L));
}

void TImportDataEleves::AjouterResponsableKRTALEleve(Cardinal ANumeroEleve, Cardinal ANumeroResponsable,
                                                     const TypeResponsable& AResponsable,
                                                     const TypeCoordonnees& ACoordonnees,
                                                     const TypeAuthentifiant& Authentifiant,
                                                     const TypeAuthentifiant& AuthentifiantENT, Cardinal AResponsableLegal,
                                                     Cardinal ANoLienParente, Boolean ATraite) {
  AjouterResponsableALEleve(ANumeroEleve, ANumeroResponsable, AResponsable, ACoordonnees, Authentifiant, AuthentifiantENT,
                            false, Authentifiant, AResponsableLegal, ANoLienParente, ATraite);
}

void TImportDataEleves::AjouterResponsableASCIIALEleve(Cardinal ANumeroEleve, Cardinal ANumeroResponsable,
                                                       const TypeResponsable& AResponsable,
                                                       const TypeCoordonnees& ACoordonnees,
                                                       const TypeAuthentifiant& Authentifiant,
                                                       const TypeAuthentifiant& AuthentifiantENT,
                                                       const TypeAuthentifiant& AAuthentifiantCAS,
                                                       Cardinal AResponsableLegal, Cardinal ANoLienParente) {
  AjouterResponsableALEleve(ANumeroEleve, ANumeroResponsable, AResponsable, ACoordonnees, Authentifiant, AuthentifiantENT,
                            true, AAuthentifiantCAS, AResponsableLegal, ANoLienParente, false);
}

void TImportDataEleves::AjouterResponsableSconetALEleve(Cardinal ANumeroEleve, Cardinal ANumeroResponsable,
                                                        Cardinal ANoLienParente, Cardinal AResponsableLegal) {
  TDataResponsable Lu;
  if (TXiResponsable* T = TableCourante<TXiResponsable>(); T && T->LireSiExiste(ANumeroResponsable, Lu.FResponsable)) {
    if (TXiCoordonnees* C = TableCourante<TXiCoordonnees>()) C->LireSiExiste(Lu.FResponsable.NumeroCoordonnees, Lu.FCoordonnees);
  }
  if (const auto* R = RequetesCourantes<TRequetesAuthentifiantResponsable>()) {
    R->LireAuthentifiant(ANumeroResponsable, Lu.FAuthentifiant);
    R->LireAuthentifiantENT(ANumeroResponsable, Lu.FAuthentifiantENT);
  }
  AjouterResponsableALEleve(ANumeroEleve, ANumeroResponsable, Lu.FResponsable, Lu.FCoordonnees, Lu.FAuthentifiant,
                            Lu.FAuthentifiantENT, false, Lu.FAuthentifiantCAS, AResponsableLegal, ANoLienParente, true);
}

void TImportDataEleves::SetCorrespondanceEleve(Cardinal ANumeroEleve, Cardinal ANumeroEleveApresCorrespondance) {
  const Integer Position = FListeEleveListeDataResponsable.IndexOf(ANumeroEleve);
  if (Position >= 0) FListeEleveListeDataResponsable[Position]->FNumeroEleveCorrect = ANumeroEleveApresCorrespondance;
}

Cardinal TImportDataEleves::EnregistrerResponsable(const TDataResponsable& AData) {
  if (AData.FNumeroArticle != 0) {
    // A guardian gone since he was read raises to the import.
    TypeResponsable R = BaseXiDorCourante().Table<TXiResponsable>()->Lire(AData.FNumeroArticle);
    TypeCoordonnees C{};
    TXiCoordonnees* TC = TableCourante<TXiCoordonnees>();
    if (TC && !TC->LireSiExiste(R.NumeroCoordonnees, C)) TC->InitialiserContenu(C);
    const TypeCoordonnees& I = AData.FCoordonnees;
    if (!I.Adresse2.empty()) C.Adresse2 = I.Adresse2;
    if (!I.Adresse3.empty()) C.Adresse3 = I.Adresse3;
    if (!I.Adresse4.empty()) C.Adresse4 = I.Adresse4;
    if (!I.CodePostal.empty()) C.CodePostal = I.CodePostal;
    if (I.NumeroVille != 0) C.NumeroVille = I.NumeroVille;
    if (I.NumeroPays != 0) C.NumeroPays = I.NumeroPays;
    if (!I.Email.empty()) C.Email = I.Email;
    if (AData.FResponsable.NumeroSituation != 0) R.NumeroSituation = AData.FResponsable.NumeroSituation;
    if (AData.FResponsable.NumeroProfession != 0) R.NumeroProfession = AData.FResponsable.NumeroProfession;
    AppelServiceVlt<IServiceResponsable>([&](IServiceResponsable& S) {
      S.ModifierSurModeleAvecCoordonnees(AData.FNumeroArticle, R, C);
    });
    return AData.FNumeroArticle;
  }

  Cardinal N = 0;
  if (!CreerResponsableParService(AData.FResponsable, AData.FCoordonnees, N) || N == 0) return 0;
  const auto* Requetes = RequetesCourantes<TRequetesAuthentifiantResponsable>();
  if (!Requetes) return N;
  TypeAuthentifiant Cree{};
  Requetes->LireAuthentifiant(N, Cree);
  if (Remplacer(AData.FAuthentifiant, GAut_Dorvan, true, Cree))
    AppelServiceVlt<IServiceResponsable>([&](IServiceResponsable& S) { S.ModifierAuthentifiant(N, Cree, true); });
  Requetes->LireAuthentifiantENT(N, Cree);
  if (Remplacer(AData.FAuthentifiantENT, GAut_ENT, false, Cree))
    AppelServiceVlt<IServiceResponsable>([&](IServiceResponsable& S) { S.ModifierAuthentifiantENT(N, Cree, true); });
  if (AData.FAvecIdCAS) {
    Requetes->LireAuthentifiantCAS(N, Cree);
    if (Remplacer(AData.FAuthentifiantCAS, GAut_CAS, false, Cree))
      AppelServiceVlt<IServiceResponsable>([&](IServiceResponsable& S) { S.ModifierAuthentifiantCAS(N, Cree, true); });
  }
  return N;
}

void TImportDataEleves::SauvegarderResponsablesEleve(const TEleveListeDataResponsable& AEleve) {
  const Cardinal E = AEleve.FNumeroEleveCorrect;
  TGestionImportResponsablesDEleve Gestion(E, &BaseXiDorCourante());
  Cardinal L1 = 0, L2 = 0;
  TCardinalDynArray Autres;
  std::vector<std::pair<Cardinal, Cardinal>> Parentes;  // guardian, kinship
  for (const auto& Lien : AEleve.FListeDataEleveResponsable) {
    if (Lien->FIndexListeDataResponsable < 0 ||
        Lien->FIndexListeDataResponsable >= static_cast<Integer>(FListeResponsables.size()))
      continue;
    TDataResponsable& D = *FListeResponsables[Lien->FIndexListeDataResponsable];
    if (!D.FTraite) {
      D.FNumeroArticle = EnregistrerResponsable(D);
      D.FTraite = true;
    }
    const Cardinal G = D.FNumeroArticle;
    switch (Lien->FResponsableLegal) {
      case 1: L1 = G; break;
      case 2: L2 = G; break;
      case 0:
        if (G != 0 && !Contient(Autres, G)) Autres.push_back(G);
        break;
      default: break;
    }
    Parentes.emplace_back(G, Lien->FNoLienParente);
  }
  if (FTypeImport == TMID_ASCII) {
    if (L1 == 0 && !AEleve.LeResponsableLegal1EstDefini()) L1 = Gestion.GetNoResponsableLegal(1);
    if (L2 == 0 && !AEleve.LeResponsableLegal2EstDefini()) L2 = Gestion.GetNoResponsableLegal(2);
  }
  Gestion.AffecteLesNouveauxResponsables(L1, L2, Autres);
  Gestion.InitialiseDestinataireBulletinEtInfosEleve();
  for (const auto& [G, Parente] : Parentes) {
    if (G == 0) continue;
    const Cardinal Relation = TRelationEleveResponsable::GetArticleNumero(E, G);
    if (Relation != 0) ModifierLienParenteRelationEleveResponsable(Relation, Parente);
  }
}

void TImportDataEleves::Sauvegarder() {
  for (const auto& Eleve : FListeEleveListeDataResponsable)
    if (Eleve->FNumeroEleveCorrect != 0) SauvegarderResponsablesEleve(*Eleve);
}

void RetirerElementsCommuns(TypeEnsembleCardinal& AEnsemble1, TypeEnsembleCardinal& AEnsemble2) {
  TypeEnsembleCardinal Communs = AEnsemble1;
  Communs.Intersecter(AEnsemble2);
  AEnsemble1.RetirerEnsemble(Communs);
  AEnsemble2.RetirerEnsemble(Communs);
}

}  // namespace qv
