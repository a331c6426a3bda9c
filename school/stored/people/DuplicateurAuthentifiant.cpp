#include "school/stored/people/DuplicateurAuthentifiant.h"

#include <array>

#include "core/base/Format.h"
#include "core/base/DateHeure.h"
#include "core/base/ResourceString.h"
#include "core/config/JournalEvenements.h"
#include "core/systeme/Codage.h"
#include "school/stored/people/ServicesBaseClientServeur.h"
#include "school/tables/core/BaseXiVlt.h"
#include "school/tables/people/TableDor_Authentifiant.h"
#include "school/tables/people/TableDor_Eleve.h"
#include "school/tables/people/TableDor_InspecteurPedagogique.h"
#include "school/tables/people/TableDor_Personnel.h"
#include "school/tables/people/TableDor_Professeur.h"
#include "school/tables/life/TableDor_MaitreDeStage.h"
#include "school/tables/people/TableDor_Responsable.h"

namespace qv {

QV_RESOURCESTRING(SEssaisLoginEpuises, u"%s : identifiant refusé %d fois, la personne garde celui qu'elle avait")
QV_RESOURCESTRING(SCopieAReinitialiser,
                  u"Identifiant partagé séparé : %s %d reçoit le sien, son mot de passe est à réinitialiser")

bool EssayerLoginAvecSuffixe(TypeAuthentifiant& ACopie, Cardinal& ACompteur, const std::function<void()>& AEssai,
                             const String& ALieu) {
  for (Cardinal Essai = 1;; ++Essai) {
    try {
      AEssai();
      return true;
    } catch (const Exception&) {
      if (Essai >= CNombreMaxEssaisLogin) {
        AjouterEvenementSiPublie(String(CATEGORIE_BASE), Texte(SPrioriteAnomalie), ALieu,
                                 Texte(SEssaisLoginEpuises, {ALieu, Integer(CNombreMaxEssaisLogin)}), 1);
        return false;
      }
      ++ACompteur;
      ACopie.Login.SetValeur(Format(u"%s%d", {ACopie.Login.GetValeur(), ACompteur}));
    }
  }
}

// How the duplicator treats one person table: whether its own login is changed by login
// (students, tutors) or by record, the connection kind given to the copy by a record-based table,
// and which of the ENT and CAS changes go by login.
struct TDuplicateurAuthentifiant::TTablePersonne {
  const TClasse* Classe;
  bool ParLogin;
  bool AvecGenreConnexion;
  TypeGenreConnexion GenreConnexion;
  bool ENTParLogin;
  bool CASParLogin;
};

namespace {

template <class TTable, class T, Cardinal T::*Dastrel = nullptr>
bool LireChampsPersonne(TXiClientServeur_* ATable, Cardinal ANumero, std::array<Cardinal, 4>& AChamps) {
  T Personne;
  if (!static_cast<TTable*>(ATable)->LireArticle(ANumero, Personne)) return false;
  AChamps = {Personne.NumeroAuthentifiant, Personne.NumeroAuthentifiantENT, Personne.NumeroAuthentifiantCAS, 0};
  if constexpr (Dastrel != nullptr) AChamps[GAut_Dastrel] = Personne.*Dastrel;
  return true;
}

}  // namespace

bool LireAuthentifiantsPersonne(TXiClientServeur_* ATable, Cardinal ANumero, std::array<Cardinal, 4>& AChamps) {
  if (dynamic_cast<TXiEleve*>(ATable)) return LireChampsPersonne<TXiEleve, TypeEleve>(ATable, ANumero, AChamps);
  if (dynamic_cast<TXiInspecteurPedagogique*>(ATable))
    return LireChampsPersonne<TXiInspecteurPedagogique, TypeInspecteurPedagogique>(ATable, ANumero, AChamps);
  if (dynamic_cast<TXiResponsable*>(ATable))
    return LireChampsPersonne<TXiResponsable, TypeResponsable>(ATable, ANumero, AChamps);
  if (dynamic_cast<TXiPersonnel*>(ATable))
    return LireChampsPersonne<TXiPersonnel, TypePersonnel>(ATable, ANumero, AChamps);
  if (dynamic_cast<TXiMaitreDeStage*>(ATable))
    return LireChampsPersonne<TXiMaitreDeStage, TypeMaitreDeStage>(ATable, ANumero, AChamps);
  if (dynamic_cast<TXiProfesseur*>(ATable))
    return LireChampsPersonne<TXiProfesseur, TypeProfesseur, &TypeProfesseur::NumeroAuthentifiantDastrel>(ATable, ANumero,
                                                                                                       AChamps);
  return false;
}

void TDuplicateurAuthentifiant::DupliquerLAuthentifiant(Cardinal ANumeroAuthentifiant, TBaseXiDor* ABaseXiDor,
                                                        TMotDePasseCopie AMotDePasse) {
  static const TTablePersonne Eleves{&TXiEleve::Classe(), true, false, GConnex_Eleves, true, true};
  static const TTablePersonne Inspecteurs{&TXiInspecteurPedagogique::Classe(), false, true, GConnex_Academie, true, false};
  static const TTablePersonne MaitresDeStage{&TXiMaitreDeStage::Classe(), true, false, GConnex_MaitresStages, true, true};
  static const TTablePersonne Personnels{&TXiPersonnel::Classe(), false, true, GConnex_PersonnelProfs, true, false};
  static const TTablePersonne Professeurs{&TXiProfesseur::Classe(), false, true, GConnex_PersonnelProfs, false, false};
  static const TTablePersonne Responsables{&TXiResponsable::Classe(), false, true, GConnex_Resp, false, false};

  FBaseXiDor = ABaseXiDor;
  FNumeroAuthentifiant = ANumeroAuthentifiant;
  FMotDePasse = AMotDePasse;
  FAuthentifiant = TypeAuthentifiant{};
  FDictionnaireReferencant.clear();
  FDictionnaireGenre.clear();
  TXiAuthentifiant* Logins = ABaseXiDor ? ABaseXiDor->ChercherTable<TXiAuthentifiant>() : nullptr;
  if (!Logins || !Logins->LireArticle(ANumeroAuthentifiant, FAuthentifiant)) return;
  const TRef<IServicesBaseClientServeur> Services = GetServicesBaseClientServeur();
  if (!Services) return;

  for (const TTablePersonne* T : {&Inspecteurs, &Responsables, &Professeurs, &Personnels, &MaitresDeStage, &Eleves})
    Rassembler(*T);
  try {
    Services->SupprimerAuthentifiant(FBaseXiDor, FNumeroAuthentifiant);
  } catch (const Exception&) {
    JournaliserExceptionIgnoree(u"TDuplicateurAuthentifiant.Supprimer");
  }
  for (const TTablePersonne* T : {&Eleves, &Inspecteurs, &MaitresDeStage, &Personnels, &Professeurs, &Responsables})
    Dupliquer(*T);
  if (FMotDePasse == TMotDePasseCopie::AReinitialiser)
    for (const TTablePersonne* T : {&Eleves, &Inspecteurs, &MaitresDeStage, &Personnels, &Professeurs, &Responsables})
      Reinitialiser(*T);
}

void TDuplicateurAuthentifiant::Reinitialiser(const TTablePersonne& ATable) {
  const auto GenresTable = FDictionnaireGenre.find(ATable.Classe);
  if (GenresTable == FDictionnaireGenre.end()) return;
  TXiAuthentifiant* Logins = FBaseXiDor->ChercherTable<TXiAuthentifiant>();
  TXiClientServeur_* Table = FBaseXiDor->ChercherTable(*ATable.Classe);
  const TRef<IServicesBaseClientServeur> Services = GetServicesBaseClientServeur();
  for (const auto& [N, Genre] : GenresTable->second) {
    std::array<Cardinal, 4> Champs{};
    TypeAuthentifiant Copie{};
    if (!Table || !LireAuthentifiantsPersonne(Table, N, Champs) || Champs[Genre] == 0 ||
        Champs[Genre] == FNumeroAuthentifiant || !Logins->LireArticle(Champs[Genre], Copie))
      continue;
    Copie.MotDePasse.SetValeur(TCustomCodage::GetRandomString(12, false, true, true));
    Copie.GenreModifMDP = TMMDP_Initialisation;
    Copie.DateModifMDP = Now();
    try {
      Services->ModifierAuthentifiant(FBaseXiDor, Champs[Genre], Copie, false);
    } catch (const Exception&) {
      JournaliserExceptionIgnoree(u"TDuplicateurAuthentifiant.Reinitialiser");
      continue;
    }
    AjouterEvenementSiPublie(String(CATEGORIE_BASE), Texte(SPrioriteInformations), u"TDuplicateurAuthentifiant",
                             Texte(SCopieAReinitialiser, {ATable.Classe->NomClasse(), N}), 1);
  }
}

void TDuplicateurAuthentifiant::Rassembler(const TTablePersonne& ATable) {
  TXiAuthentifiant* Logins = FBaseXiDor->ChercherTable<TXiAuthentifiant>();
  TXiClientServeur_* Table = FBaseXiDor->ChercherTable(*ATable.Classe);
  TCardinalDynArray& Numeros = FDictionnaireReferencant[ATable.Classe];
  if (Table) Numeros = Logins->ListeNumerosReferencantPar(FNumeroAuthentifiant, Table).GetTableau();
  if (Numeros.empty()) return;
  const TRef<IServicesBaseClientServeur> Services = GetServicesBaseClientServeur();
  std::map<Cardinal, TypeGenreAuthentifiant>& Genres = FDictionnaireGenre[ATable.Classe];
  for (Cardinal N : Numeros) {
    std::array<Cardinal, 4> Champs{};
    if (!LireAuthentifiantsPersonne(Table, N, Champs)) continue;
    // Own, then CAS, then ENT, then teacher edition; none matching counts as own.
    TypeGenreAuthentifiant Genre = GAut_Dorvan;
    for (TypeGenreAuthentifiant G : {GAut_Dorvan, GAut_CAS, GAut_ENT, GAut_Dastrel})
      if (Champs[G] == FNumeroAuthentifiant) {
        Genre = G;
        break;
      }
    try {
      Services->AffecterAuthentifiantInitialDeGenre(FBaseXiDor, *ATable.Classe, N, Genre);
    } catch (const Exception&) {
      JournaliserExceptionIgnoree(u"TDuplicateurAuthentifiant.AffecterAuthentifiantInitialDeGenre");
      continue;
    }
    Genres[N] = Genre;
  }
}

void TDuplicateurAuthentifiant::Dupliquer(const TTablePersonne& ATable) {
  const auto Referencants = FDictionnaireReferencant.find(ATable.Classe);
  const auto GenresTable = FDictionnaireGenre.find(ATable.Classe);
  if (Referencants == FDictionnaireReferencant.end() || GenresTable == FDictionnaireGenre.end()) return;
  TXiAuthentifiant* Logins = FBaseXiDor->ChercherTable<TXiAuthentifiant>();
  TXiClientServeur_* Table = FBaseXiDor->ChercherTable(*ATable.Classe);
  const TRef<IServicesBaseClientServeur> Services = GetServicesBaseClientServeur();
  TBaseXi* Base = FBaseXiDor;
  const TClasse& Classe = *ATable.Classe;

  TypeAuthentifiant Copie = FAuthentifiant;
  if (ATable.AvecGenreConnexion) Copie.GenreConnexion = ATable.GenreConnexion;
  Cardinal Compteur = 0;
  for (Cardinal N : Referencants->second) {
    const auto Genre = GenresTable->second.find(N);
    if (Genre == GenresTable->second.end()) continue;
    Copie.GenreAuthentifiant = Genre->second;
    if (Genre->second == GAut_Dorvan) {
      // Held: a record of the same triple exists and this person references it.
      const Cardinal Tenu = Logins->ChercherParLogin(Copie.Login, Copie.GenreAuthentifiant, Copie.GenreConnexion);
      const bool EstTenu = Tenu != 0 && Table && Logins->ListeNumerosReferencantPar(Tenu, Table).Contient(N);
      const String Lieu = Format(u"TDuplicateurAuthentifiant (%s %d)", {Classe.NomClasse(), N});
      if (!ATable.ParLogin) {
        if (EstTenu) {
          Services->ModifierMotDePasseEnHexa(Base, Tenu, Copie.MotDePasse.EnHexa());
        } else {
          EssayerLoginAvecSuffixe(Copie, Compteur,
                                  [&] { Services->ModifierAuthentifiantPersonne(Base, Classe, N, GAut_Dorvan, Copie); }, Lieu);
        }
      } else {
        if (!EstTenu)
          EssayerLoginAvecSuffixe(
              Copie, Compteur, [&] { Services->ModifierLoginPersonne(Base, Classe, N, GAut_Dorvan, Copie.Login.EnHexa()); },
              Lieu);
        Services->ModifierMotDePassePersonne(Base, Classe, N, Copie.MotDePasse.EnHexa(), Copie.MasquerMDP);
      }
      continue;
    }
    try {
      const bool ParLogin = (Genre->second == GAut_ENT && ATable.ENTParLogin) ||
                            (Genre->second == GAut_CAS && ATable.CASParLogin);
      if (ParLogin)
        Services->ModifierLoginPersonne(Base, Classe, N, Genre->second, Copie.Login.EnHexa());
      else if (Genre->second != GAut_Dastrel || &Classe == &TXiProfesseur::Classe())
        Services->ModifierAuthentifiantPersonne(Base, Classe, N, Genre->second, Copie);
    } catch (const Exception&) {
      JournaliserExceptionIgnoree(u"TDuplicateurAuthentifiant");
    }
  }
}

}  // namespace qv
