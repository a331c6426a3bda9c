/*
 * Converts older student-guardian links to the current record. Both layouts begin with the same
 * field copy and end with the check that keeps a legal rank to one link per student. In between,
 * the layout below 12 sets the mail flags and deals with students moved to the history. The rank
 * check relies on the links already in the table, so the order of reading decides which link keeps
 * a rank.
 */
#include "school/stored/people/NetTableDor_RelationEleveResponsable.h"

#include "core/config/JournalEvenements.h"
#include "school/stored/people/NetTableDor_Responsable.h"
#include "school/stored/core/ConvertisseursAvantDorvan.h"
#include "school/stored/core/ServicesConversionNet.h"
#include "school/tables/people/TableDor_LienParente.h"
#include "school/tables/people/TableDor_RelationEleveResponsable.h"
#include "school/tables/people/TableDor_Responsable.h"

namespace qv {

namespace {

// The fields an older layout holds alike, its references resolved; no meeting information.
template <class TNet>
void ConvertirCommun(TNetXiDor& T, const TNet& N, TypeRelationEleveResponsable& X, TRef<IErreur>& E) {
  CopierChampsNetEnXi(T, N, X, E);
  X.DestinataireInfosRencontre = false;
}

// A legal rank that an earlier link of the same student holds becomes 0.
void VerifierRangLegal(TNetXiDor& T, TypeRelationEleveResponsable& X) {
  const auto* Relations = T.TableDeBase<TXiRelationEleveResponsable>();
  // If a student's first link holds rank 1, a second link read with rank 1 gets 0. Rank 0 is not
  // looked up, so several links may carry it. The student's number must be resolved before this
  // call.
  if (X.ResponsableLegal != 0 && Relations && Relations->GetNumeroRelationParRang(X.NumeroEleve, X.ResponsableLegal) != 0)
    X.ResponsableLegal = 0;
}

}  // namespace

void TNetRelationEleveResponsableAvantDorvan::ConvertirNetEnXi(const TypeNetRelationEleveResponsableAvantDorvan& N,
                                                               TypeRelationEleveResponsable& X, TRef<IErreur>& E,
                                                               Integer AFlag) {
  // Flag 2 marks a deletion, for which X stays untouched.
  if (AFlag == 2) return;
  ConvertirCommun(*this, N, X, E);
  VerifierRangLegal(*this, X);
}

void TNetRelationEleveResponsableVltAvant1200::ConvertirNetEnXi(const TypeNetRelationEleveResponsableVltAvant1200& N,
                                                                TypeRelationEleveResponsable& X, TRef<IErreur>& E,
                                                                Integer AFlag) {
  if (AFlag == 2) return;
  // Comes first because the steps below read the student's and guardian's numbers it resolves.
  ConvertirCommun(*this, N, X, E);
  X.DestinataireInfosEleve = N.DestinataireCourrier;
  // A student gone to the history keeps the guardian and the link is dropped silently; a
  // student found nowhere leaves the link with student 0 and its error.
  if (X.NumeroEleve == 0)
    if (auto* Separation = AbandonnerSiEleveHistorique(GetConvertisseurs(), N.IdentEleve, E))
      Separation->AffecterResponsable(N.IdentEleve, X.NumeroResponsable);
  // Reached for a dropped link too, so its guardian still receives the general-information flag
  // below.
  auto* Accepte = ConvertisseurAvantDorvan<TConvertisseurRespAccepteEMailProf>(GetConvertisseurs(),
                                                                              CNomConvertisseurRespAccepteEMailProf);
  // The lookup takes the stored ident, not the table's number; without the converter the flag is
  // false.
  X.DestinataireInfosProfesseur = Accepte && Accepte->Translater(N.IdentResponsable);
  if (const TRef<IServicesConversionNet> Services = GetServicesConversionNet(); Services && X.NumeroResponsable != 0) {
    // A failure to update the guardian is journalled and does not lose the link.
    try {
      Services->ModifierDestinataireInfosGenerales(GetBaseXi(), X.NumeroResponsable, N.DestinataireCourrier);
    } catch (const Exception&) {
      JournaliserExceptionIgnoree(u"TNetRelationEleveResponsableVltAvant1200.ModifierDestinataireInfosGenerales");
    }
  }
  VerifierRangLegal(*this, X);
}

QV_INSTANCIATEUR_NET_DOR(RELATIONELEVERESPONSABLE, &TInstanciateurRelationEleveResponsable::Instancier)

}  // namespace qv
