/*
 * Answers questions about teachers from the current base's tables and writes their extraction
 * flag. Name and ident lookups turn what the caller knows into an article number, which the other
 * functions take as their argument. Some work needs the teacher to be the table's current article,
 * so those functions move the cursor first and then call code that reads it. The name-splitting
 * function at the end stands apart and touches no table.
 */
#include "school/helpers/VltProfesseur.h"

#include "core/base/Chaines.h"
#include "core/base/Collation.h"
#include "school/helpers/AideServicesVlt.h"
#include "school/helpers/VltClasse.h"
#include "school/tables/core/RequetesVisu_Individu.h"
#include "school/tables/core/TableDor_Civilite.h"
#include "school/tables/core/TableDor_Classe.h"
#include "school/tables/core/TableDor_Professeur.h"

namespace qv {

namespace {

TXiProfesseur* TableProfesseurs(Integer ABase = -1) { return TableCourante<TXiProfesseur>(ABase); }

}  // namespace

Cardinal TProfesseur::GetNumero(Integer A_IBase, const String& ANom, const String& APrenom) {
  TXiProfesseur* T = TableProfesseurs(A_IBase);
  if (!T) return 0;
  TypeProfesseur LCle{};
  LCle.Nom = String(Trim(ANom));
  LCle.Prenom = String(Trim(APrenom));
  TypeParcoursXi P;
  T->InitialiserParcoursSurCle(T->FIndexNomPrenom, LCle, 2, P);
  // Only the first article the walk reaches is read. Being reached doesn't prove a match, so both
  // names are compared below before its number is returned.
  if (!T->Suivant(P)) return 0;
  const TypeProfesseur& L = T->ArticleParcours(P)->FContenu;
  return !ChainesDifferentesSansCasseNiAccents(L.Nom, ANom) && !ChainesDifferentesSansCasseNiAccents(L.Prenom, APrenom)
             ? P.FNumero
             : 0;
}

Cardinal TProfesseur::GetNumeroParIdent(Cardinal AIdent) {
  TXiProfesseur* T = TableProfesseurs();
  return T ? T->NumeroDeIdent(AIdent) : 0;
}

String TProfesseur::StrProfesseur(Cardinal ANumero, bool AAvecCivilite, bool AAvecPrenom) {
  TXiProfesseur* T = TableProfesseurs();
  TypeProfesseur P;
  if (!T || !T->LireArticle(ANumero, P)) return {};
  String Civilite;
  TypeCivilite C;
  // A teacher without a readable civility still gets a text: Civilite stays empty and the
  // formatting goes on.
  if (TXiCivilite* Civilites = TableCourante<TXiCivilite>(); Civilites && Civilites->LireArticle(P.NumeroCivilite, C))
    Civilite = C.Nom;
  const TypeModeNomEtPrenom Mode = AAvecCivilite ? (AAvecPrenom ? MNP_Civ_Nom_Prenom : MNP_Civ_Nom)
                                                 : (AAvecPrenom ? MNP_Nom_Prenom : MNP_Nom);
  return FormaterNomEtPrenom(Civilite, P.Nom, P.Prenom, Mode);
}

bool ModifierEstExtraitProfesseurCourant(bool AValeur) {
  return ModifierChampCourant(TableProfesseurs(), &TypeProfesseur::EstExtrait, Boolean(AValeur));
}

bool ModifierEstExtraitProfesseur(Cardinal ANumero, bool AValeur) {
  TXiProfesseur* T = TableProfesseurs();
  if (!T || ANumero == 0 || !T->ArticleExiste(ANumero)) return false;
  // The write acts on the current article, so the cursor is moved to ANumero for its duration. If
  // the move fails, nothing is written and the answer is false.
  return AvecCurseurSauve(*T, [&] { return T->Courant().Acceder(ANumero) && ModifierEstExtraitProfesseurCourant(AValeur); });
}

bool EstProfesseurPrincipal(Cardinal ANumero) {
  TXiClasse* Classes = TableCourante<TXiClasse>();
  return Classes && ANumero != 0 &&
         (!Classes->NumerosClassesDeProfPrincipal(ANumero).empty() || !Classes->NumerosClassesDeProfPrincipal2(ANumero).empty());
}

bool EstProfesseurPrincipalDe3eme(Cardinal ANumero) {
  TXiProfesseur* T = TableProfesseurs();
  if (!T || ANumero == 0 || !T->Courant().Acceder(ANumero)) return false;
  // The walk starts from the current teacher, hence the move above. One class is enough, so the
  // callback answers true at the first one visited.
  return ParcourirClassesDuProfesseurPrincipalCourant([](void*) { return true; }, nullptr);
}

// At the first space part 1 takes what precedes it; at the second, part 3 takes the word between
// them and part 2 the rest. No space: the text is part 3; one space: the second word goes to part
// 2 and the first to part 3 when the first name comes first, else the second word to part 3.
void DecouperNomComplet(const String& ATexte, bool APrenomDAbord, String& APartie1, String& APartie2, String& APartie3) {
  // The parts are emptied before ATexte is read, so ATexte must not be the same string as one of
  // them.
  APartie1.clear();
  APartie2.clear();
  APartie3.clear();
  if (ATexte.empty()) return;
  const size_t Premier = ATexte.find(u' ');
  if (Premier == String::npos) {
    APartie3 = ATexte;
    return;
  }
  APartie1 = ATexte.substr(0, Premier);
  const size_t Second = ATexte.find(u' ', Premier + 1);
  // "Mme Anne Durand Petit" gives "Mme", "Durand Petit" and "Anne" as parts 1, 2 and 3. Two spaces
  // in a row count as two cuts: part 3 is then empty.
  if (Second != String::npos) {
    APartie3 = ATexte.substr(Premier + 1, Second - Premier - 1);
    APartie2 = ATexte.substr(Second + 1);
    return;
  }
  // "Anne Durand" with APrenomDAbord gives part 2 "Durand", part 3 "Anne" and an empty part 1.
  // Without it, "M. Durand" keeps "M." in part 1 and puts "Durand" in part 3.
  if (APrenomDAbord) {
    APartie2 = ATexte.substr(Premier + 1);
    APartie3 = APartie1;
    APartie1.clear();
  } else {
    APartie3 = ATexte.substr(Premier + 1);
  }
}

}  // namespace qv
