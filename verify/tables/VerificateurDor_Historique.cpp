/*
 * Verifies the yearly history lines, which form a two-level tree: a parent line names itself as
 * parent, and its child lines carry the parent's Ident. The test reports a line whose EstPere flag
 * disagrees with these links. The correction looks for the parent of the same year, level, student
 * and meta-subject, attaches the line and its children to it, and merges their averages into it.
 * All writes go through the history service, and a line whose attachment is refused is not merged.
 */
#include "verify/tables/VerificateurDor_Historique.h"

#include <algorithm>

#include "core/base/Format.h"
#include "school/services/assessment/VltConstructionHistorique.h"
#include "school/services/assessment/ServiceHistorique.interface.h"
#include "school/services/core/AppelsServicesGardes.h"
#include "school/tables/assessment/TableDor_EleveHistorique.h"
#include "school/tables/assessment/TableDor_Historique.h"
#include "school/tables/people/TableDor_Eleve.h"
#include "school/tables/teaching/TableDor_Matiere.h"
#include "school/tables/parameters/Type_Note.h"

namespace qv {

namespace {

// "matiere <code> /<label>" of the line's subject; empty when it has none.
String TexteMatiereHistorique(TBaseXiDor& ABase, const TypeHistorique& AH) {
  const TXiMatiere* Matieres = ABase.ChercherTable<TXiMatiere>();
  if (!Matieres || !Matieres->ArticleExiste(AH.NumeroMatiere)) return {};
  const TypeMatiere M = Matieres->Lire(AH.NumeroMatiere);
  return Format(u"matiere %s /%s", {M.Code, M.Libelle});
}

String TexteEleveHistorique(TBaseXiDor& ABase, const TypeHistorique& AH) {
  // NumeroEleve points into one of two tables according to the genre, so the genre must be read
  // first. An asterisk after the name marks a student taken from the history table.
  if (AH.GenreEleveHistorique == EH_Eleve) {
    const TXiEleve* Eleves = ABase.ChercherTable<TXiEleve>();
    if (!Eleves || !Eleves->ArticleExiste(AH.NumeroEleve)) return {};
    const TypeEleve E = Eleves->Lire(AH.NumeroEleve);
    return Format(u"élève %s ", {E.Nom + u" " + E.Prenom});
  }
  const TXiEleveHistorique* Anciens = ABase.ChercherTable<TXiEleveHistorique>();
  if (!Anciens || !Anciens->ArticleExiste(AH.NumeroEleve)) return {};
  const TypeEleveHistorique E = Anciens->Lire(AH.NumeroEleve);
  return Format(u"élève %s*", {E.Nom + u" " + E.Prenom});
}


}  // namespace

std::span<const TCorrecteurReferenceDeclare> TVerificateurHistorique_Base::CorrecteursReferences() const {
  // Losing the subject or the establishment only clears the field and keeps the line; losing one
  // of the other references deletes it.
  static constexpr TCorrecteurReferenceDeclare cCorrecteurs[] = {
      Supprime(u"IdentHistoriquePere"), Supprime(u"NumeroEleve"),      Efface(u"NumeroMatiere"),
      Supprime(u"NumeroMetaMatiere"),   Supprime(u"NumeroProfesseur"), Efface(u"NumeroEtablissement"),
      Supprime(u"NumeroClasse"),        Supprime(u"NumeroNiveau"),
  };
  return cCorrecteurs;
}

void TVerificateurHistorique::AjouterVerificateurs() {
  TVerificateurHistorique_Base::AjouterVerificateurs();
  AjouterVerificationArticle(std::make_unique<TVerificateurEstPereHistorique>());
}

void TVerificateurEstPereHistorique::Tester(Cardinal ANumero, TOptionsVerificationArticle&, TRef<IErreur>& AErreur) {
  AErreur = nullptr;
  const auto* Historique = static_cast<const TXiHistorique*>(XiObj());
  TypeHistorique H{};
  TBaseXiDor* Base = GetBaseXiDor();
  if (!Base || !Historique->LireArticle(ANumero, H)) return;
  // A parent with Ident 40 must have IdentHistoriquePere 40. A line not marked as parent is at
  // fault if it names itself, or if other lines hang from it, since a child may not have children.
  const bool Faute = H.EstPere ? H.IdentHistoriquePere != H.Ident
                               : H.IdentHistoriquePere == H.Ident || !Historique->GetListeHistoriquesFils(ANumero).empty();
  if (!Faute) return;
  GenerationErreurStandard(Format(u"Valeur EstPere Incohérente dans l'Historique année %u %s %s",
                                  {H.Annee, TexteMatiereHistorique(*Base, H), TexteEleveHistorique(*Base, H)}),
                           ANumero, AErreur);
}

void TVerificateurEstPereHistorique::Corriger(Cardinal ANumero, TOptionsVerificationArticle& AOptions,
                                              TRef<IErreur>& AErreur) {
  AErreur = nullptr;
  AOptions.Retester = false;
  // Mended once per run; a line left faulty then only stops.
  if (AOptions.NombreCorrections != 1) {
    AOptions.SetArret(true);
    return;
  }
  auto* Historique = static_cast<TXiHistorique*>(XiObj());
  TBaseXiDor* Base = GetBaseXiDor();
  TypeHistorique H{};
  if (!Base || !Historique->LireArticle(ANumero, H)) return;
  // 1. Its children.
  TCardinalDynArray AAttacher;
  // Collected before any change, while the children still point to this line. The line itself is
  // left out because step 3 adds it only once its own change is accepted.
  for (Cardinal F : Historique->GetListeHistoriquesFils(ANumero))
    if (F != ANumero) AAttacher.push_back(F);
  // 2. The parent of its year, level, student and meta-subject.
  Cardinal NumeroPere = 0;
  for (Cardinal N : Historique->GetListeHistoriquesDEleve(H.GenreEleveHistorique, H.NumeroEleve,
                                                           static_cast<Integer>(H.Annee), false)) {
    const TypeHistorique P = Historique->Lire(N);
    // The list was asked for one student and year; level and meta-subject still have to match, and
    // the first parent found is taken.
    if (P.EstPere && P.Annee == H.Annee && P.NumeroNiveau == H.NumeroNiveau && P.NumeroMetaMatiere == H.NumeroMetaMatiere) {
      NumeroPere = N;
      break;
    }
  }
  // With no parent to attach to, nothing has been written yet: the check stops on this line
  // without reporting a correction.
  if (NumeroPere == 0) {
    AOptions.SetArret(true);
    return;
  }
  TypeHistorique Pere = Historique->Lire(NumeroPere);
  // 3. The line itself under that parent.
  String Rapport;
  // A copy is changed so that H keeps the values read at the start; only the link to the parent
  // differs.
  TypeHistorique Ligne = H;
  Ligne.IdentHistoriquePere = Pere.Ident;
  if (AppelGarde(&GetServiceHistorique, [&](IServiceHistorique& S) { S.Modifier(ANumero, Ligne); })) {
    AAttacher.push_back(ANumero);
    Rapport = Format(u"Article historique %d corrigé année %u %s : ", {ANumero, H.Annee, TexteMatiereHistorique(*Base, H)});
  }
  // 4. Each attached line averaged into the parent.
  std::sort(AAttacher.begin(), AAttacher.end());
  // Pere accumulates from one turn to the next, so each line is averaged into the result of those
  // before it, in ascending number.
  for (Cardinal N : AAttacher) {
    TypeHistorique F{};
    if (!Historique->LireArticle(N, F)) continue;
    if (!AppelGarde(&GetServiceHistorique, [&](IServiceHistorique& S) { S.ModifierIdentPere(N, Pere.Ident); })) continue;
    // The line weighs by its Occurrence, the parent's running average by the neutral factor.
    Pere.MoyenneEleve = MoyennePonderee(F.MoyenneEleve, Pere.MoyenneEleve, NoteDeReel(F.Occurrence), cFacteurNeutre);
    Pere.MoyenneClasse = MoyennePonderee(F.MoyenneClasse, Pere.MoyenneClasse, NoteDeReel(F.Occurrence), cFacteurNeutre);
    // A parent keeps its subject only while the merged lines share it. With subject 8, a line of 8
    // leaves it, a line of 5 sets 0, and it then stays 0. The class below follows the same rule.
    if (Pere.NumeroMatiere != F.NumeroMatiere) Pere.NumeroMatiere = 0;
    // The teacher is compared only while the subject is still common, and on both genre and
    // number, as equal numbers of different genres are not the same teacher.
    if (Pere.NumeroMatiere != 0 &&
        (Pere.GenreProfesseurHistorique != F.GenreProfesseurHistorique || Pere.NumeroProfesseur != F.NumeroProfesseur))
      Pere.NumeroProfesseur = 0;
    if (Pere.NumeroClasse != F.NumeroClasse) Pere.NumeroClasse = 0;
    // The parent is saved after each line, and the report grows only for the saves that went
    // through.
    if (AppelGarde(&GetServiceHistorique, [&](IServiceHistorique& S) { S.Modifier(NumeroPere, Pere); }))
      Rapport = Format(u"%s ajout de l'historique %d à l'historique parent %d année %u", {Rapport, N, NumeroPere, Pere.Annee});
  }
  // 5. Reported, and tested again.
  GenerationErreurStandard(Rapport, ANumero, AErreur);
  AOptions.Retester = true;
}

QV_VERIFICATEUR_TABLE(TVerificateurHistorique, TXiHistorique)

}  // namespace qv
