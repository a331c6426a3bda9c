/*
 * Gives older absence sequences their origin and an empty table its example day. Both older
 * layouts copy their fields, then deduce the origin from the code. The example day goes the other
 * way, from origin to code, with hours computed from the origin's position in its enumeration.
 */
#include "school/stored/life/NetTableDor_SequenceAbsence.h"

#include "core/base/Format.h"
#include "school/tables/life/TableDor_SequenceAbsence.h"
#include "school/tables/core/BaseXiVlt.h"

namespace qv {

void TNetSequenceAbsenceVLTAvantDorvan::ConvertirNetEnXi(const TypeNetSequenceAbsenceVLTAvantDorvan& N,
                                                         TypeSequenceAbsence& X, TRef<IErreur>& AErreur, Integer) {
  CopierChampsNetEnXi(*this, N, X, AErreur);
  // The code is read from X, so the copy has to come first.
  X.OrigineCreation = TXiSequenceAbsence::OrigineCreationDeCode(X.CodeSequence);
}

void TNetSequenceAbsenceVLTAvant11_0_0::ConvertirNetEnXi(const TypeNetSequenceAbsenceVLTAvant11_0_0& N,
                                                         TypeSequenceAbsence& X, TRef<IErreur>& AErreur, Integer) {
  CopierChampsNetEnXi(*this, N, X, AErreur);
  X.OrigineCreation = TXiSequenceAbsence::OrigineCreationDeCode(X.CodeSequence);
}

void TGestionnaireArticlesInitiauxSequenceAbsence::CompleterArticlesInitiaux(Integer ANombreAvant) {
  TXiSequenceAbsence* Table = BaseXiDor().Table<TXiSequenceAbsence>();
  if (!Table || ANombreAvant != 0) return;
  // The hours rest on these origins being consecutive, from M1 to S4: reordering the enumeration
  // would shift them.
  for (Integer O = OCSA_Expl_M1; O <= OCSA_Expl_S4; ++O) {
    const auto Origine = static_cast<TypeOrigineCreationSequenceAbsence>(O);
    const String Code = TXiSequenceAbsence::CodeDOrigine(Origine);
    if (Table->NumeroDeCode(Code) != 0) continue;
    // M1 starts at 8, each sequence lasts an hour, the afternoon's S0 starts at 13.
    const Integer Debut = 8 + (O - OCSA_Expl_M1);
    // Two digits are kept: M1 runs from "08H00" to "09H00", M5 from "12H00" to "13H00", S4 from
    // "17H00" to "18H00".
    const auto Heure = [](Integer H) { return Format(u"%.2dH00", {H}); };
    const TypeGenreSequence Genre = Origine <= OCSA_Expl_M5 ? SeqMatin : SeqSoir;
    CreerParServices(u"TGestionnaireArticlesInitiauxSequenceAbsence", [&](IServicesConversionNet& S, TBaseXi* B) {
      return S.CreerSequenceAbsence(B, Code, Heure(Debut), Heure(Debut + 1), Genre);
    });
  }
}

QV_INSTANCIATEUR_NET_DOR(SEQUENCEABSENCE, &TInstanciateurSequenceAbsence::Instancier)

}  // namespace qv
