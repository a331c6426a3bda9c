#include "school/stored/people/NetTableDor_CopieUtilisateur.h"

#include <utility>

#include "store/ConversionsReferences.h"

namespace qv {

namespace {

TAccesOriginauxCopies& AccesOriginaux() {
  static TAccesOriginauxCopies LAcces;
  return LAcces;
}

// The original of a copy read: 0 when none, or (without the check flag) when it was renamed.
Cardinal NumeroOriginalLu(bool AGroupe, Cardinal AIdent, const String& ANom, Integer AFlag) {
  const TAccesOriginauxCopies& A = AccesOriginaux();
  Cardinal LNumero = 0;
  String LNom;
  if (AIdent == 0 || !A.FChercherParIdent || !A.FChercherParIdent(AGroupe, AIdent, LNumero, LNom)) return 0;
  return AFlag == 0 && LNom != ANom ? 0 : LNumero;
}

Cardinal IdentOriginalEcrit(bool AGroupe, Cardinal ANumero) {
  const TAccesOriginauxCopies& A = AccesOriginaux();
  return ANumero != 0 && A.FIdentDeNumero ? A.FIdentDeNumero(AGroupe, ANumero) : 0;
}

const TXiClientServeur_* CopiesGroupeDe(const TNetXi& ATable) {
  const auto* LCopies = dynamic_cast<const TXiCopieUtilisateur*>(ATable.GetTable());
  return LCopies ? LCopies->CopiesGroupe() : nullptr;
}

}  // namespace

void DefinirAccesOriginauxCopies(TAccesOriginauxCopies AAcces) { AccesOriginaux() = std::move(AAcces); }

void ConvertirNetEnXi(const TypeNetCopieGroupeUtilisateur& ANet, TypeCopieGroupeUtilisateur& AXi, TRef<IErreur>&,
                      Integer AFlag, const TNetXi&) {
  AXi.Ident = ANet.Ident;
  AXi.Nom = ANet.Nom;
  AXi.NumeroOriginal = NumeroOriginalLu(true, ANet.IdentOriginal, ANet.Nom, AFlag);
}

void ConvertirXiEnNet(const TypeCopieGroupeUtilisateur& AXi, TypeNetCopieGroupeUtilisateur& ANet, TRef<IErreur>&,
                      const TNetXi&) {
  ANet.Ident = AXi.Ident;
  ANet.Nom = AXi.Nom;
  ANet.IdentOriginal = IdentOriginalEcrit(true, AXi.NumeroOriginal);
}

void ConvertirNetEnXi(const TypeNetCopieUtilisateur& ANet, TypeCopieUtilisateur& AXi, TRef<IErreur>& AErreur,
                      Integer AFlag, const TNetXi& ATable) {
  AXi.Ident = ANet.Ident;
  AXi.Nom = ANet.Nom;
  AXi.NumeroOriginal = NumeroOriginalLu(false, ANet.IdentOriginal, ANet.Nom, AFlag);
  AXi.NumeroCopieGroupe = IdentVersNumero(CopiesGroupeDe(ATable), ANet.IdentCopieGroupe, false, 0, false, AErreur, &ATable);
}

void ConvertirXiEnNet(const TypeCopieUtilisateur& AXi, TypeNetCopieUtilisateur& ANet, TRef<IErreur>& AErreur,
                      const TNetXi& ATable) {
  ANet.Ident = AXi.Ident;
  ANet.Nom = AXi.Nom;
  ANet.IdentOriginal = IdentOriginalEcrit(false, AXi.NumeroOriginal);
  ANet.IdentCopieGroupe =
      NumeroVersIdent(CopiesGroupeDe(ATable), AXi.NumeroCopieGroupe, false, 0, false, AErreur, &ATable);
}

// The layouts' conversions are the ones above, given the stored table itself.
void TNetCopieGroupeUtilisateur::ConvertirNetEnXi(const TypeNetCopieGroupeUtilisateur& ANet,
                                                  TypeCopieGroupeUtilisateur& AXi, TRef<IErreur>& AErreur,
                                                  Integer AFlag) {
  qv::ConvertirNetEnXi(ANet, AXi, AErreur, AFlag, *this);
}

void TNetCopieGroupeUtilisateur::ConvertirXiEnNet(const TypeCopieGroupeUtilisateur& AXi,
                                                  TypeNetCopieGroupeUtilisateur& ANet, TRef<IErreur>& AErreur,
                                                  Cardinal, Integer) {
  qv::ConvertirXiEnNet(AXi, ANet, AErreur, *this);
}

void TNetCopieUtilisateur::ConvertirNetEnXi(const TypeNetCopieUtilisateur& ANet, TypeCopieUtilisateur& AXi,
                                            TRef<IErreur>& AErreur, Integer AFlag) {
  qv::ConvertirNetEnXi(ANet, AXi, AErreur, AFlag, *this);
}

void TNetCopieUtilisateur::ConvertirXiEnNet(const TypeCopieUtilisateur& AXi, TypeNetCopieUtilisateur& ANet,
                                            TRef<IErreur>& AErreur, Cardinal, Integer) {
  qv::ConvertirXiEnNet(AXi, ANet, AErreur, *this);
}

}  // namespace qv
