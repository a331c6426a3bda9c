#include "store/CommandeModificationParametreBase.h"

#include "core/serial/FSElements.h"
#include "store/ExceptionsNet.h"
#include "store/NetDonneeParametresBase.h"

namespace qv {

QV_DEFINIR_CLASSE(TCommandeModificationParametreBase, TCommandeModification)

TCommandeModificationParametreBase::TCommandeModificationParametreBase(
    bool ALiberationAutomatique, TCustomNetDonnee* ANetDonnee, const String& ANomParametres, Integer AOperation,
    TTableauOuvert<TRef<ICustomParametre>> AParametres)
    : TCommandeModification(ALiberationAutomatique, ANetDonnee), FNomParametres(ANomParametres), FOperation(AOperation) {
  for (const TRef<ICustomParametre>& Parametre : AParametres)
    if (Parametre) FParametres.Ajouter(Parametre->GetNom(), Parametre);
}

bool TCommandeModificationParametreBase::EstReserveeAdministrateurs() const {
  auto* Donnee = dynamic_cast<TNetDonneeParametresBase*>(GetNetDonnee());
  TNetParametresBase* NetParametres = Donnee ? Donnee->GetDictionnaire().GetParametre(FNomParametres) : nullptr;
  return NetParametres && NetParametres->GetParametres() &&
         NetParametres->GetParametres()->EstOperationConfidentielle(FOperation);
}

TRef<IMetaInfo> TCommandeModificationParametreBase::GetMetaInfoMP() {
  return TSingletonMetaInfo::GetMetaInfo(GuidAlias, NomAlias);
}

void TCommandeModificationParametreBase::EcrireFichierCommandes(IFormatter* AFormatter,
                                                                const TCustomFormatSerialisation* AFormat) {
  TCommandeModification::EcrireFichierCommandes(AFormatter, AFormat);
  EcrireCorps(AFormatter);
}

void TCommandeModificationParametreBase::SerialiserRequete(IFormatter* AFormatter,
                                                           const TCustomFormatSerialisation* AFormat) {
  TCommandeModification::SerialiserRequete(AFormatter, AFormat);
  EcrireCorps(AFormatter);
}

void TCommandeModificationParametreBase::EcrireCorps(IFormatter* AFormatter) {
  AFormatter->EcrireChaine(FNomParametres);
  AFormatter->EcrireInteger(FOperation);
  AFormatter->EcrireLongInt(FParametres.Nombre());
  for (const auto& [Nom, Parametre] : FParametres) {
    AFormatter->EcrireChaine(Nom);
    AFormatter->EcrireObjet(Parametre.get(), &TFSElements::Instance());
  }
}

void TCommandeModificationParametreBase::LireFichierCommandes(IFormatter* AFormatter,
                                                               const TCustomFormatSerialisation* AFormat) {
  TCommandeModification::LireFichierCommandes(AFormatter, AFormat);
  LireCorps(AFormatter);
}

void TCommandeModificationParametreBase::DeserialiserRequete(IFormatter* AFormatter,
                                                             const TCustomFormatSerialisation* AFormat) {
  TCommandeModification::DeserialiserRequete(AFormatter, AFormat);
  LireCorps(AFormatter);
}

void TCommandeModificationParametreBase::LireCorps(IFormatter* AFormatter) {
  AFormatter->LireChaine(FNomParametres);
  AFormatter->LireInteger(FOperation);
  LongInt Nombre = 0;
  if (AFormatter->LireLongInt(Nombre) < 0) return;
  // Each parameter takes at least its name's and its class name's byte counts.
  VerifierNombreLisible(AFormatter, Nombre, 8);
  for (LongInt I = 0; I < Nombre; ++I) {
    String Nom;
    AFormatter->LireChaine(Nom);
    TObjetPossede Objet = AFormatter->LireObjet(&TFSElements::Instance());
    TRef<ICustomParametre> Parametre = Supports<ICustomParametre>(Objet.get());
    if (!Parametre) throw EExceptionLectureFichier(Texte(SParametreCommandeIllisible, {Nom}));
    ConfierAuxReferences(std::move(Objet));
    Parametre->GetObjet()->SetNom(Nom);
    FParametres.Ajouter(Nom, Parametre);
  }
}

}  // namespace qv
