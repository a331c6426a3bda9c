#include "admin/OrdreGetStreamBase.h"

#include "core/base/AuFinal.h"
#include "core/serial/BinaryFormatter.h"
#include "services/DefinitionProtocole.h"
#include "store/ExceptionsNet.h"
#include "store/ListeNetBases.h"
#include "store/NetBase.h"

namespace qv {

QV_DEFINIR_CLASSE(TOrdreGetStreamBase, TCommandeReseau)

namespace {
std::function<bool(Integer, bool)>& ControleAdministrateur() {
  static std::function<bool(Integer, bool)> GControle;
  return GControle;
}
}  // namespace

IBinaryFormatter& FormatterBinaireOrdre(IFormatter* AFormatter) {
  auto* B = dynamic_cast<IBinaryFormatter*>(AFormatter);
  if (!B) throw EReadError(u"IBinaryFormatter");
  return *B;
}

void DefinirControleAdministrateurOrdresBase(std::function<bool(Integer, bool)> AControle) {
  ControleAdministrateur() = std::move(AControle);
}

Integer ExpediteurAdministrateurOrdreBase(const TOrdreReseau& AOrdre, bool AModification) {
  const auto Expediteur = static_cast<Integer>(AOrdre.GetExpediteur());
  const auto& Controle = ControleAdministrateur();
  if (!Controle || !Controle(Expediteur, AModification))
    throw Exception(Texte(SOrdreBaseReserveAdministrateurs, {const_cast<TOrdreReseau&>(AOrdre).GetMetaInfoClasse()->GetNom()}));
  return Expediteur;
}

TOrdreGetStreamBase::TOrdreGetStreamBase(const TRef<IInterlocuteur>& AInterlocuteur, LongInt ABase, LongWord AMode)
    : TCommandeReseau(AInterlocuteur), Base(ABase), Mode(AMode) {
  FRequeteSynchrone = true;
}

void TOrdreGetStreamBase::SerialiserRequete(IFormatter* AFormatter, const TCustomFormatSerialisation* AFormat) {
  TCommandeReseau::SerialiserRequete(AFormatter, AFormat);
  AFormatter->EcrireLongInt(Base);
  AFormatter->EcrireLongWord(Mode);
}

void TOrdreGetStreamBase::DeserialiserRequete(IFormatter* AFormatter, const TCustomFormatSerialisation* AFormat) {
  TCommandeReseau::DeserialiserRequete(AFormatter, AFormat);
  AFormatter->LireLongInt(Base);
  AFormatter->LireLongWord(Mode);
}

void TOrdreGetStreamBase::SerialiserReponse(IFormatter* AFormatter, const TCustomFormatSerialisation* AFormat) {
  TCommandeReseau::SerialiserReponse(AFormatter, AFormat);
  TMemoryStream Vide;
  FormatterBinaireOrdre(AFormatter).EcrireFluxAvecTaille(FFlux ? FFlux.get() : &Vide);
}

void TOrdreGetStreamBase::DeserialiserReponse(IFormatter* AFormatter, const TCustomFormatSerialisation* AFormat) {
  TCommandeReseau::DeserialiserReponse(AFormatter, AFormat);
  FFlux = std::make_unique<TMemoryStream>();
  FormatterBinaireOrdre(AFormatter).LireFluxAvecTaille(FFlux.get());
  FFlux->SetPosition(0);
}

void TOrdreGetStreamBase::Traiter(TRef<IResultat>& AResultat) {
  AResultat.Vider();
  const Integer Expediteur = ExpediteurAdministrateurOrdreBase(*this);
  if (Base <= 0 || !EstNetBaseChargee(Base)) throw Exception(Texte(SOrdreBaseEmplacementRefuse, {Base}));
  TNetBase* NetBase = GetNetBaseParNumero(Base);
  auto Flux = std::make_unique<TMemoryStream>();
  {
    TBinaryFormatter Ecrivain(&TEncoding::UTF8(), true, Flux.get());
    Ecrivain.EcrireChaine(NetBase->GetNomFichier());
    if (Mode == 0) {
      NetBase->EcrireFichiersDansFlux(&Ecrivain, false);
    } else if (Mode == 1) {
      NetBase->AjouterEtat(EB_EcritureFlux);
      const TAuFinal Fin([NetBase] { NetBase->RetirerEtat(EB_EcritureFlux); });
      TRef<IErreur> Erreur;
      NetBase->Ecrire(&Ecrivain, nullptr, Erreur);
      if (Erreur) throw EExceptionNet(Erreur, Texte(SOrdreBaseEmplacementRefuse, {Base}));
    }
  }
  FFlux = std::move(Flux);
  if (const TRef<IServeur> Serveur = GetServeur())
    Serveur->SignalerChargementBase(Expediteur, GBD_BasePubliee, NetBase->GetNomFichier());
}

}  // namespace qv
