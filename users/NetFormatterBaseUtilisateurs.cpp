#include "users/NetFormatterBaseUtilisateurs.h"

#include "core/base/Collation.h"
#include "store/NetBase.h"
#include "users/NetFormatterBaseUtilisateursAncienne.h"

namespace qv {

QV_DEFINIR_CLASSE(TNetFormatterBaseUtilisateurs, TNetDatabaseFormatter)

const TClasseNetFormatterBaseUtilisateurs& TClasseNetFormatterBaseUtilisateurs::Instance() {
  static const TClasseNetFormatterBaseUtilisateurs& L = *new TClasseNetFormatterBaseUtilisateurs;
  return L;
}

std::unique_ptr<TNetFormatter> TClasseNetFormatterBaseUtilisateurs::Creer(INetFichier* AFichier, TStream* AFlux,
                                                                          bool ALibererFlux) const {
  return std::unique_ptr<TNetFormatter>(Construire<TNetFormatterBaseUtilisateurs>(*this, AFichier, AFlux, ALibererFlux));
}

void TNetFormatterBaseUtilisateurs::LireEnteteFichier(TConstructeurSquelette* ASquelette, TRef<IErreur>& AErreur) {
  TNetDatabaseFormatter::LireEnteteFichier(ASquelette, AErreur);
  if (ASquelette || !GetFichier()) return;
  const String NomFichier = EnteteFichier().VersionBase.NomApplication.EnChaine();
  const String NomBase = GetFichier()->GetNetBase()->GetVersionProgramme().NomApplication;
  if (!TextesEgaux(NomFichier, NomBase, STX_SansCasse))
    throw EExceptionLectureStream(Texte(SFichierProfilsMauvaisNomProduit));
}

void TListeNetFormatterClassBaseUtilisateurs::DeclarerFormatters() {
  FClasseEcriture = &TClasseNetFormatterBaseUtilisateurs::Instance();
  FClassesDetection = {&TClasseNetFormatterBaseUtilisateurs::Instance(),
                       &TClasseNetFormatterBaseUtilisateursAncienne::Instance()};
}

}  // namespace qv
