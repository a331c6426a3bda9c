#include "school/tables/parameters/ParametresDor_Identite.h"

#include "school/tables/parameters/FabriqueTablesVlt.h"

#include "core/base/OctetsLE.h"
#include "core/serial/FluxSerialisable.h"
#include "core/serial/ParametreObject.h"
#include "school/tables/parameters/AideParametresVlt.h"

namespace qv {

QV_DEFINIR_CLASSE(TParametresIdentite, TParametresBase)
QV_DEFINIR_EXCEPTION(EInvalidGraphic)

namespace {
// "BM" and the file's size.
constexpr Int64 cTailleDebutEnTeteBMP = 6;
// The file header of a BMP file.
constexpr Cardinal cTailleEnTeteFichierBMP = 14;
}  // namespace

void TBitmap::ChargerDepuisFlux(TStream& AFlux) {
  const Int64 Reste = AFlux.GetSize() - AFlux.GetPosition();
  if (Reste <= 0) {
    Vider();
    return;
  }
  Byte EnTete[cTailleDebutEnTeteBMP] = {};
  if (Reste < cTailleDebutEnTeteBMP || AFlux.Read(EnTete, cTailleDebutEnTeteBMP) != cTailleDebutEnTeteBMP ||
      EnTete[0] != 'B' || EnTete[1] != 'M')
    throw EInvalidGraphic(u"Image bitmap incorrecte");
  const Cardinal Taille = LireCardinalLE(EnTete + 2);
  if (Taille < cTailleEnTeteFichierBMP || Taille > Reste) throw EInvalidGraphic(u"Image bitmap incorrecte");
  TBytes Octets(Taille);
  std::copy(EnTete, EnTete + cTailleDebutEnTeteBMP, Octets.begin());
  AFlux.ReadBuffer(Octets.data() + cTailleDebutEnTeteBMP, Taille - cTailleDebutEnTeteBMP);
  FOctets = std::move(Octets);
}

void TBitmap::EnregistrerDansFlux(TStream& AFlux) const {
  if (!FOctets.empty()) AFlux.WriteBuffer(FOctets.data(), static_cast<Int64>(FOctets.size()));
}

TParametresIdentite::TParametresIdentite() {
  TVerrouMetaInfo Verrou;
  TParametreObject::DeclarerMetaInfoClasse();
  DeclarerMetaInfoClasse<TFluxSerialisable>();
}

void TParametresIdentite::SetBitmapOperation(Integer AOperation, const TBitmap& AValeur) {
  switch (AOperation) {
    case cOperationSignature: SetBitmapSignature(AValeur); break;
    case cOperationSignatureAdj: SetBitmapSignatureAdj(AValeur); break;
    case cOperationCachet: SetBitmapCachet(AValeur); break;
    default: LeverErreurEtendue();
  }
}

TRef<ICustomParametre> TParametresIdentite::CreerParametreBitmap(const TBitmap& AValeur, const String& ANom) {
  auto* Flux = new TFluxSerialisable();
  AValeur.EnregistrerDansFlux(*Flux);
  Flux->SetPosition(0);
  TRef<TParametreObject> Parametre = Creer<TParametreObject>(ANom, static_cast<IInterface*>(static_cast<IFSComplet*>(Flux)));
  Parametre->FLiberer = true;
  return TRef<ICustomParametre>(Parametre.get());
}

bool TParametresIdentite::LireParametreBitmap(const TDictionnaireParametres& AParametres, TBitmap& AImage) {
  TCustomParametre* Parametre = AParametres.GetParametre(String());
  if (!Parametre) return false;
  auto* Objet = dynamic_cast<TParametreObject*>(Parametre);
  auto* Flux = Objet && Objet->GetValeur() ? dynamic_cast<TFluxSerialisable*>(Objet->GetValeur()) : nullptr;
  if (!Flux) LeverTranstypageIncorrect();
  Flux->SetPosition(0);
  AImage.ChargerDepuisFlux(*Flux);
  return true;
}

QV_FABRIQUE_PARAMETRES_VLT(TParametresIdentite)

}  // namespace qv
