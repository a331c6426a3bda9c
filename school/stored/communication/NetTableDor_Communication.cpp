#include "school/stored/communication/NetTableDor_Communication.h"

#include "school/stored/core/ConversionsEleveHistorique.h"
#include "school/tables/communication/TableDor_Communication.h"
#include "school/tables/communication/TableDor_LettreEnvoyee.h"
#include "school/tables/communication/TableDor_Media.h"

namespace qv {

namespace {

// This product's older communications (ConvertirAncienAvecHistorique), the person spoken to
// checked as the comment; below 11 the medium and the letter under their older names.
template <class TLayout, class TNet>
void ConvertirCommunicationAncienne(TLayout& T, const TNet& N, TypeCommunication& X, TRef<IErreur>& E, Integer AFlag) {
  if (AFlag == cGenreSuppression) {
    X.Ident = N.Ident;
    return;
  }
  X.Interlocuteur = TexteCourtControle(N.Interlocuteur, E);
  if constexpr (requires { N.IdentAction; }) {
    X.NumeroMedia = T.template IdentVersNumero<TXiMedia>(N.IdentAction, false, E, u"IdentAction", N.Ident);
    X.NumeroLettreEnvoyee =
        T.template IdentVersNumero<TXiLettreEnvoyee>(N.IdentCourrierEnvoye, false, E, u"IdentCourrierEnvoye", N.Ident);
  }
  // Last: a student gone to the history makes the record's error its silent drop.
  ConvertirAncienAvecHistorique(T, N, X, E, &TConvertisseurEleveHistorique::CommunicationsHistoriques);
}

}  // namespace

QV_CONVERSIONS_Communication

QV_INSTANCIATEUR_NET_DOR(COMMUNICATION, &TInstanciateurCommunication::Instancier)

}  // namespace qv
