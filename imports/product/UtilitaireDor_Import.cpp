#include "imports/product/UtilitaireDor_Import.h"

#include "school/helpers/AideServicesVlt.h"
#include "school/helpers/VltProfesseur.h"
#include "school/services/assessment/ServiceFamille.interface.h"
#include "school/services/core/I_ServiceClasse.h"
#include "school/services/people/ServiceCivilite.interface.h"
#include "school/services/people/ServiceRegimeEleve.interface.h"
#include "school/tables/core/TableDor_Classe.h"
#include "school/tables/core/TableDor_Famille.h"
#include "school/tables/core/Requetes_Professeur.h"
#include "school/tables/core/TableDor_Professeur.h"
#include "school/tables/lists/TableDor_Civilite.h"
#include "school/tables/lists/TableDor_Niveau.h"
#include "school/tables/lists/TableDor_RegimeEleve.h"

namespace qv {

namespace {

// A creation marked "current, again": the record AAppel creates through service I made current,
// then the key looked up once more (AChercher); ACree when that finds it.
template <class T, class I, class FAppel, class FChercher>
Cardinal CreerCourantEtRechercher(FAppel&& AAppel, FChercher&& AChercher, Boolean& ACree) {
  ACree = false;
  if (!CreerEtAcceder<T, I>(AAppel)) return 0;
  const Cardinal N = AChercher();
  ACree = N != 0;
  return N;
}

}  // namespace

Cardinal NumeroNiveauImport(const String& ALibelle) {
  const TXiNiveau* T = TableCourante<TXiNiveau>();
  return T ? T->ChercherParLibelle(ALibelle) : 0;
}

Cardinal NumeroClasseImport(const String& ANom) {
  TXiClasse* T = TableCourante<TXiClasse>();
  return T ? T->NumeroDeChamp(T->FIndexNom, &TypeClasse::Nom, ANom) : 0;
}

Cardinal NumeroProfesseurImport(const String& ANom, const String& APrenom) {
  TXiProfesseur* T = TableCourante<TXiProfesseur>();
  if (!T) return 0;
  const Cardinal N = T->ChercherParNomPrenom(ANom, APrenom);
  if (N != 0 || !APrenom.empty()) return N;
  const auto* Requetes = RequetesCourantes<TRequetesProfesseur>();
  return Requetes ? Requetes->SeulProfesseurDeNom(ANom) : 0;
}

Cardinal ChercherOuCreerClasseImport(const String& ANom, Boolean& ACree) {
  ACree = false;
  if (const Cardinal N = NumeroClasseImport(ANom)) return N;
  Cardinal N = 0;
  if (!AppelServiceVlt<IServiceClasse>([&](IServiceClasse& S) { S.Creer(ANom, false, N); })) return 0;
  ACree = N != 0;
  return N;
}

Cardinal ChercherOuCreerProfesseurImport(const String& ANom, const String& APrenom, Boolean& ACree) {
  ACree = false;
  if (const Cardinal N = NumeroProfesseurImport(ANom, APrenom)) return N;
  const Cardinal N = CreerProfesseur(ANom, APrenom);
  ACree = N > 0;
  return N;
}

Cardinal ChercherOuCreerProfesseurParNomCompletImport(const String& ATexte, Boolean& ACree) {
  ACree = false;
  String Titre, Nom, Prenom;
  const size_t Espace1 = ATexte.find(u' ');
  if (Espace1 == String::npos) {
    Nom = ATexte;
  } else {
    const size_t Espace2 = ATexte.find(u' ', Espace1 + 1);
    if (Espace2 == String::npos) {
      Nom = ATexte.substr(0, Espace1);
      Prenom = ATexte.substr(Espace1 + 1);
    } else {
      Titre = ATexte.substr(0, Espace1);
      Nom = ATexte.substr(Espace1 + 1, Espace2 - Espace1 - 1);
      Prenom = ATexte.substr(Espace2 + 1);
    }
  }
  if (Nom.empty()) return 0;
  const Cardinal N = ChercherOuCreerProfesseurImport(Nom, Prenom, ACree);
  if (N != 0 && !Titre.empty()) {
    Boolean CiviliteCreee = false;
    if (const Cardinal Civilite = ChercherOuCreerCiviliteImport(Titre, CiviliteCreee))
      ModifierCiviliteProfesseur(N, Civilite);
  }
  return N;
}

Cardinal ChercherOuCreerCiviliteImport(const String& ANom, Boolean& ACree) {
  ACree = false;
  const TXiCivilite* T = TableCourante<TXiCivilite>();
  if (!T) return 0;
  if (const Cardinal N = T->ChercherParNom(ANom)) return N;
  return CreerCourantEtRechercher<TXiCivilite, IServiceCivilite>(
      [&](IServiceCivilite& S, Cardinal& N) { S.Creer(ANom, N); }, [&] { return T->ChercherParNom(ANom); }, ACree);
}

Cardinal ChercherOuCreerRegimeEleveImport(const String& ALibelleLong, Boolean& ACree) {
  ACree = false;
  const TXiRegimeEleve* T = TableCourante<TXiRegimeEleve>();
  if (!T) return 0;
  if (const Cardinal N = T->ChercherParLibelleLong(ALibelleLong)) return N;
  const Boolean Internat = ALibelleLong == u"INTERNE";
  return CreerCourantEtRechercher<TXiRegimeEleve, IServiceRegimeEleve>(
      [&](IServiceRegimeEleve& S, Cardinal& N) { S.Creer(ALibelleLong, TypeRepasEleve(), Internat, N); },
      [&] { return T->ChercherParLibelleLong(ALibelleLong); }, ACree);
}

Boolean CreerFamilleImport(const String& ANom, TEnsemble<TypeGenreFamille> AGenres, Cardinal& ANumeroCree) {
  ANumeroCree = 0;
  if (AppelServiceVlt<IServiceFamille>([&](IServiceFamille& S) { S.Creer(ANom, AGenres, ANumeroCree); })) return true;
  ANumeroCree = 0;
  return false;
}

Boolean AjouterGenreFamilleImport(Cardinal ANumeroFamille, TypeGenreFamille AGenre) {
  return AppelServiceVlt<IServiceFamille>([&](IServiceFamille& S) { S.AjouterGenre(ANumeroFamille, AGenre); });
}

Cardinal ChercherOuCreerFamilleImport(const String& ANom, TypeGenreFamille AGenre, Boolean& ACree) {
  ACree = false;
  TXiFamille* T = TableCourante<TXiFamille>();
  if (!T) return 0;
  if (const Cardinal N = T->NumeroDeChamp(T->FIndexNom, &TypeFamille::Nom, ANom)) {
    // A genre outside the enumeration is never held.
    const bool Tient = static_cast<Byte>(AGenre) <= static_cast<Byte>(FAM_Cours) && T->Lire(N).GenresFamille.Contient(AGenre);
    if (Tient) return N;
    ACree = AjouterGenreFamilleImport(N, AGenre);
    return ACree ? N : 0;
  }
  Cardinal N = 0;
  ACree = CreerFamilleImport(ANom, TEnsemble<TypeGenreFamille>{AGenre}, N);
  return N;
}

}  // namespace qv
