#include "messaging/CryptageSMS.h"

#include <algorithm>

namespace qv {

QV_DEFINIR_EXCEPTION(EMauvaisFormat)

namespace {
constexpr char CPrefixe[] = {'x', 'm', 'l', '='};

Word EtatSuivant(Word AEtat, Byte ACrypte) {
  return static_cast<Word>((AEtat + ACrypte) * CMultiplicateurSMS + CIncrementSMS);
}
}  // namespace

TBytes CrypterSMS(std::string_view APayload) {
  TBytes R(CPrefixe, CPrefixe + sizeof CPrefixe);
  R.reserve(sizeof CPrefixe + APayload.size());
  Word Etat = CEtatInitialSMS;
  for (const char C : APayload) {
    const Byte S = static_cast<Byte>(static_cast<Byte>(C) ^ (Etat >> 8));
    R.push_back(S);
    Etat = EtatSuivant(Etat, S);
  }
  return R;
}

std::string DecrypterSMS(const TBytes& AFlux) {
  if (AFlux.size() < sizeof CPrefixe || !std::equal(CPrefixe, CPrefixe + sizeof CPrefixe, AFlux.begin()))
    throw EMauvaisFormat(Texte(SFormatFluxIncorrect));
  std::string R;
  R.reserve(AFlux.size() - sizeof CPrefixe);
  Word Etat = CEtatInitialSMS;
  for (size_t I = sizeof CPrefixe; I < AFlux.size(); ++I) {
    const Byte S = AFlux[I];
    R.push_back(static_cast<char>(S ^ (Etat >> 8)));
    Etat = EtatSuivant(Etat, S);
  }
  return R;
}

}  // namespace qv
