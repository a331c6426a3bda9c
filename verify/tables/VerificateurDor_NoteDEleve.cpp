/*
 * Verifies students' marks: a mark whose student or test is gone is deleted, then a further check
 * looks for marks given at a date when the student had no class. That check compares the test's
 * date with the student's class history and reports the mismatch in readable form. Its correction
 * is deliberately partial, since a mark with a real value is data that must not vanish.
 */
#include "verify/tables/VerificateurDor_NoteDEleve.h"

#include "core/base/Format.h"
#include "school/services/assessment/AppelsGardesNotesDEleve.h"
#include "school/tables/assessment/RequetesVisu_Devoir.h"
#include "school/tables/people/RequetesVisu_Eleve.h"
#include "school/tables/assessment/TableDor_Devoir.h"
#include "school/tables/assessment/TableDor_NoteDEleve.h"
#include "school/tables/core/RequetesVisu_CalculMoyenne.h"
#include "school/tables/core/Requetes_EleveVlt.h"
#include "store/ExceptionsNet.h"

namespace qv {

std::span<const TCorrecteurReferenceDeclare> TVerificateurNoteDEleve_Base::CorrecteursReferences() const {
  static constexpr TCorrecteurReferenceDeclare cCorrecteurs[] = {
      Supprime(u"NumeroEleve"),
      Supprime(u"NumeroDevoir"),
  };
  return cCorrecteurs;
}

void TVerificateurNoteDEleve::AjouterVerificateurs() {
  TVerificateurNoteDEleve_Base::AjouterVerificateurs();
  AjouterVerificationArticle(std::make_unique<TVerificateurCoherenceDateDeNoteDEleve>());
}

// Needs the table of tests and the student queries, and says nothing without them. A mark whose
// test doesn't exist is also skipped, as there is no date to compare and the NumeroDevoir
// corrector covers that case.
void TVerificateurCoherenceDateDeNoteDEleve::Tester(Cardinal ANumero, TOptionsVerificationArticle&, TRef<IErreur>& AErreur) {
  AErreur = nullptr;
  TBaseXiDor* Base = GetBaseXiDor();
  const TXiDevoir* Devoirs = Base ? Base->Table<TXiDevoir>() : nullptr;
  const auto* RequetesEleve = Base ? dynamic_cast<const TRequetesEleveVlt*>(Base->RequetesEleve()) : nullptr;
  if (!Devoirs || !RequetesEleve) return;
  TypeNoteDEleve N{};
  XiObj()->LireArticle(ANumero, &N);
  if (!Devoirs->ArticleExiste(N.NumeroDevoir)) return;
  const TypeDevoir D = Devoirs->Lire(N.NumeroDevoir);
  if (RequetesEleve->GetClasseDeLEleveALaDate(N.NumeroEleve, D.DateDevoir) != 0) return;
  // Base can't be null here, because Devoirs was found through it. The three display helpers may
  // be missing; each then leaves an empty text in the message, and the mark is still reported.
  const TRequetesVisuEleve* VisuEleve = Base->Requetes<TRequetesVisuEleve>();
  const TRequetesVisuCalculMoyenne* VisuNote = Base->Requetes<TRequetesVisuCalculMoyenne>();
  const TRequetesVisuDevoir* VisuDevoir = Base->Requetes<TRequetesVisuDevoir>();
  AErreur = NouvelleErreur(Format(u"Vérification > L'élève %s a une note (%s) mais pas de classe à la date du devoir %s ",
                                  {VisuEleve ? VisuEleve->GetNomIndividu(N.NumeroEleve, MNP_Nom_Prenom) : String(),
                                   VisuNote ? VisuNote->ChaineDeNote(N.Note) : String(),
                                   VisuDevoir ? VisuDevoir->StrDevoir(N.NumeroDevoir) : String()}));
}

// The stop flag is set before the mark is looked at, so it also holds for a mark with a value,
// which stays in place. Only a mark that EstValeurNote refuses is deleted.
void TVerificateurCoherenceDateDeNoteDEleve::Corriger(Cardinal ANumero, TOptionsVerificationArticle& AOptions,
                                                      TRef<IErreur>& AErreur) {
  AErreur = nullptr;
  AOptions.SetArret(true);
  TypeNoteDEleve N{};
  XiObj()->LireArticle(ANumero, &N);
  if (!EstValeurNote(N.Note)) SupprimerNoteDEleve(ANumero, false);
}

QV_VERIFICATEUR_TABLE(TVerificateurNoteDEleve, TXiNoteDEleve)

}  // namespace qv
