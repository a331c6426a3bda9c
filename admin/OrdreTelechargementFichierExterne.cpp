#include "admin/OrdreTelechargementFichierExterne.h"

#include <functional>

#include "admin/I_FournisseurFichiersExternes.h"
#include "admin/OrdreCreerBaseVide.h"
#include "admin/OrdreGetStreamBase.h"
#include "core/serial/BinaryFormatter.h"
#include "services/DefinitionProtocole.h"

namespace qv {

QV_DEFINIR_CLASSE(TOrdreTelechargementFichierExterne, TCommandeReseau)

namespace {
std::function<TRef<IFournisseurFichiersExternes>(Cardinal)>& Fournisseurs() {
  static std::function<TRef<IFournisseurFichiersExternes>(Cardinal)> GFournisseurs;
  return GFournisseurs;
}
}  // namespace

void DefinirFournisseursFichiersExternes(std::function<TRef<IFournisseurFichiersExternes>(Cardinal)> ALookup) {
  Fournisseurs() = std::move(ALookup);
}

TRef<IFournisseurFichiersExternes> FournisseurFichiersExternesDe(Cardinal ABase) {
  return Fournisseurs() ? Fournisseurs()(ABase) : TRef<IFournisseurFichiersExternes>();
}

TOrdreTelechargementFichierExterne::TOrdreTelechargementFichierExterne(const TRef<IInterlocuteur>& AInterlocuteur,
                                                                       Cardinal ABase, Cardinal AIdentFichierExterne,
                                                                       Int64 APosition, Int64 ATaille)
    : TCommandeReseau(AInterlocuteur),
      Base(ABase),
      IdentFichierExterne(AIdentFichierExterne),
      Position(APosition),
      TailleATelecharger(ATaille),
      FFlux(std::make_unique<TMemoryStream>()) {
  FRequeteSynchrone = true;
}

void TOrdreTelechargementFichierExterne::SerialiserRequete(IFormatter* AFormatter,
                                                           const TCustomFormatSerialisation* AFormat) {
  TCommandeReseau::SerialiserRequete(AFormatter, AFormat);
  AFormatter->EcrireLongWord(Base);
  AFormatter->EcrireLongWord(IdentFichierExterne);
  AFormatter->EcrireChaine(Texte);
  AFormatter->EcrireInt64(Position);
  AFormatter->EcrireInt64(TailleATelecharger);
}

void TOrdreTelechargementFichierExterne::DeserialiserRequete(IFormatter* AFormatter,
                                                             const TCustomFormatSerialisation* AFormat) {
  TCommandeReseau::DeserialiserRequete(AFormatter, AFormat);
  AFormatter->LireLongWord(Base);
  AFormatter->LireLongWord(IdentFichierExterne);
  AFormatter->LireChaine(Texte);
  AFormatter->LireInt64(Position);
  AFormatter->LireInt64(TailleATelecharger);
}

void TOrdreTelechargementFichierExterne::SerialiserReponse(IFormatter* AFormatter,
                                                           const TCustomFormatSerialisation* AFormat) {
  TCommandeReseau::SerialiserReponse(AFormatter, AFormat);
  AFormatter->EcrireLongWord(Base);
  AFormatter->EcrireLongWord(IdentFichierExterne);
  AFormatter->EcrireChaine(Texte);
  FormatterBinaireOrdre(AFormatter).EcrireFluxAvecTaille(FFlux.get());
  AFormatter->EcrireLongWord(Code);
}

void TOrdreTelechargementFichierExterne::DeserialiserReponse(IFormatter* AFormatter,
                                                             const TCustomFormatSerialisation* AFormat) {
  TCommandeReseau::DeserialiserReponse(AFormatter, AFormat);
  AFormatter->LireLongWord(Base);
  AFormatter->LireLongWord(IdentFichierExterne);
  AFormatter->LireChaine(Texte);
  FFlux->Clear();
  FormatterBinaireOrdre(AFormatter).LireFluxAvecTaille(FFlux.get());
  FFlux->SetPosition(0);
  AFormatter->LireLongWord(Code);
}

void TOrdreTelechargementFichierExterne::Traiter(TRef<IResultat>& AResultat) {
  AResultat.Vider();
  FFlux->Clear();
  const TRef<IFournisseurFichiersExternes> Fournisseur = FournisseurFichiersExternesDe(Base);
  if (!Fournisseur) {
    Code = CTelechargementFichierExterneEchecChargement;
    return;
  }
  Byte Resultat = CTelechargementFichierExterneOK;
  Fournisseur->FournirFichier(GetExpediteur(), IdentFichierExterne, Resultat, FFlux.get(),
                              std::min<Int64>(TailleATelecharger, CTailleMaxOrdre - 4096), Position);
  Code = Resultat;
}

void DeclarerOrdresFluxBase() {
  TOrdreGetStreamBase::DeclarerMetaInfoClasse();
  TOrdreCreerBaseVide::DeclarerMetaInfoClasse();
  DeclarerMetaInfoClasse<TParametrageCreationBase>();
  TOrdreTelechargementFichierExterne::DeclarerMetaInfoClasse();
}

}  // namespace qv
