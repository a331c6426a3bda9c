/*
 * Turns an inspector's inline name into an article number, and gives loaded teachers the default
 * preferred subject. The subject converter suspends the teachers table's checks when constructed;
 * its post-read step rewrites the teachers, then resumes the checks. The destructor resumes them
 * too, and a flag makes the second call do nothing.
 */
#include "school/stored/teaching/ConvertisseursProfesseurs.h"

#include <exception>

#include "core/base/Chaines.h"
#include "core/config/JournalEvenements.h"
#include "school/stored/core/ServicesConversionNet.h"
#include "school/tables/people/TableDor_InspecteurPedagogique.h"
#include "school/tables/teaching/TableDor_Matiere.h"
#include "school/tables/people/TableDor_Professeur.h"

namespace qv {

Cardinal TConvertisseurInspecteurPedagogique::ConvertirDepuisNom(const String& ANomInspecteur) const {
  const String Texte(Trim(ANomInspecteur));
  const size_t Blanc = Texte.find(u' ');
  // For "AB CD EF" the blank is at 2: the surname is "AB " trimmed to "AB", and the first name
  // keeps the rest, "CD EF".
  const String Nom = Blanc == String::npos ? Texte : String(Trim(StringView(Texte).substr(0, Blanc + 1)));
  const String Prenom = Blanc == String::npos ? String() : String(Trim(StringView(Texte).substr(Blanc)));
  auto* Inspecteurs = FBase ? FBase->ChercherTable<TXiInspecteurPedagogique>() : nullptr;
  if (Nom.empty() || !Inspecteurs) return 0;
  if (const Cardinal Numero = Inspecteurs->ChercherParNomPrenomSansAccents(Nom, Prenom, true)) return Numero;
  try {
    const TRef<IServicesConversionNet> Services = GetServicesConversionNet();
    return Services ? Services->CreerInspecteurPedagogique(FBase, Nom, Prenom) : 0;
  } catch (const std::exception&) {
    // A failed creation does not reach the caller, which gets 0 as for an empty name.
    JournaliserExceptionIgnoree(u"TConvertisseurInspecteurPedagogique");
    return 0;
  }
}

void ModifierProfesseursCharges(TBaseXi* ABase, const std::function<bool(TypeProfesseur&)>& AChanger) {
  auto* Professeurs = ABase ? ABase->ChercherTable<TXiProfesseur>() : nullptr;
  if (!Professeurs) return;
  for (const Cardinal Numero : Professeurs->ListeNumerosParIdent()) {
    // AChanger works on a copy, so what it alters without returning true is dropped.
    TypeProfesseur P = Professeurs->Lire(Numero);
    if (AChanger(P)) Professeurs->ModifierArticleSansControle(Numero, P);
  }
}

TConvertisseurMatierePasEncoreLueVltAvant12::TConvertisseurMatierePasEncoreLueVltAvant12(TBaseXi* ABase, bool ADastrel)
    : TObjetInterfacable(true), FBase(ABase), FDastrel(ADastrel) {
  auto* Professeurs = FBase ? FBase->ChercherTable<TXiProfesseur>() : nullptr;
  // Checks already suspended elsewhere leave FSuspendues false, so this object does not resume
  // what it did not suspend.
  if (Professeurs && !Professeurs->VerificationsSuspendues()) {
    Professeurs->SuspendreVerifications(true);
    FSuspendues = true;
  }
}

TConvertisseurMatierePasEncoreLueVltAvant12::~TConvertisseurMatierePasEncoreLueVltAvant12() {
  ReprendreVerifications();
}

void TConvertisseurMatierePasEncoreLueVltAvant12::ReprendreVerifications() noexcept {
  if (!FSuspendues) return;
  // Cleared before the call, so that a resume that throws is not tried again by the destructor.
  FSuspendues = false;
  try {
    if (auto* Professeurs = FBase ? FBase->ChercherTable<TXiProfesseur>() : nullptr)
      Professeurs->SuspendreVerifications(false);
  } catch (const std::exception&) {
    JournaliserExceptionIgnoree(u"TConvertisseurMatierePasEncoreLueVltAvant12");
  }
}

void TConvertisseurMatierePasEncoreLueVltAvant12::NettoyerMatiereSubstitut() {
  if (const auto* Matieres = FBase ? FBase->ChercherTable<TXiMatiere>() : nullptr) {
    Cardinal Defaut = Matieres->NumeroMatiereVide();
    if (Defaut == 0) Defaut = Matieres->ChercherParLibelleCode(String(), String());
    ModifierProfesseursCharges(FBase, [Defaut](TypeProfesseur& P) {
      // Teachers already on the default subject are not rewritten.
      if (P.NumeroMatierePref == Defaut) return false;
      P.NumeroMatierePref = Defaut;
      return true;
    });
  }
  // Comes after the rewriting, and outside the test so that the checks resume even without a
  // subjects table.
  ReprendreVerifications();
}

}  // namespace qv
