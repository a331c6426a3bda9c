// The sent text messages' services, in two levels: the products' common class
// (TServiceSMSEnvoyeCP) works on the records alone, the kinds of person kept as Integers, over
// the tables it is given; the school's class (TServiceSMSEnvoye), the only one the server makes,
// adds the operations that take the school's kinds of person and registers its own interface.
// Every operation answers no result when it succeeds; its failures are raised.
//
// A message created without the gateway's identifier is one the server sends: it gets an
// identifier of the server's own, and once the call that created it commits the installed sender
// (services/ExpediteurMessages.h) posts it to the SMS gateway; the gateway's report (accepted and
// waiting, or not sent with the reason) is written as the message's state. A message created
// with an identifier was sent by its client and is only recorded.
#pragma once

#include <memory>
#include "school/services/life/ServiceSMSEnvoye.interface.h"
#include "services/ServicesBase.h"

namespace qv {

class TXiSMSEnvoye;
class TXiSMSEnvoyeCP;
class TXiSMSTypeCP;

class TServiceSMSEnvoyeCP : public TServicesBaseTransactionnel, public virtual IServiceSMSEnvoyeCP {
  QV_CLASSE(TServiceSMSEnvoyeCP)
  QV_INTERFACES(TServicesBaseTransactionnel, IServiceSMSEnvoyeCP)
 public:
  // The template is not checked here (the table's reference still is).
  TRef<IResultat> ModifierSMSType(Cardinal ANumeroSMSEnvoye, Cardinal ANumeroSMSType) override;
  // Each element through ModifierSMSType, counting no success.
  TRef<IResultat> ModifierSMSTypeTableau(const TCardinalDynArray& ATableauSMSEnvoyes, Cardinal ANumeroSMSType,
                                         TypeOptionOperationTableau AOption) override;
  // The gateway's report, after the modifiable check.
  TRef<IResultat> ModifierEtat(Cardinal ANumeroSMSEnvoye, Integer ACodeStatut, const String& AErreur,
                               Double ACout) override;
  // In one level: the deletable check, the deletion step, then the message.
  TRef<IResultat> Supprimer(Cardinal ANumeroSMSEnvoye) override;
  // Each element through Supprimer, counting no success.
  TRef<IResultat> SupprimerTableau(const TCardinalDynArray& ATableauSMSEnvoyes, TypeOptionOperationTableau AOption) override;
  // SupprimerTableau over every message, in number order.
  TRef<IResultat> SupprimerTous(TypeOptionOperationTableau AOption) override;

 protected:
  // Over the tables given, which outlive the service; made only by the school's class.
  TServiceSMSEnvoyeCP(TListeProxiesServicesInvocables* AListeProxies, TBaseXi* ABase, TXiSMSEnvoyeCP* ASMSEnvoyes,
                      TXiSMSTypeCP* ASMSTypes);

  // The message built from the table's initial record (status, error, cost and the extraction
  // flag kept), its references checked by the table; its number. An empty recipient's phone is
  // refused "Contexte d'appel incorrect", nothing created.
  Cardinal CreerSMSEnvoye(const String& AVTSMID, TDateTime ADateEnvoi, Integer AGenreCible, const String& ANomCible,
                          const String& ANomClasseCible, Cardinal ANumeroCible, Integer AGenreDestinataire,
                          const String& ANomDestinataire, const String& ATelDestinataire, Cardinal ANumeroDestinataire,
                          const String& ALibelleSMSType, Cardinal ANumeroSMSType, const String& ATexte,
                          TypeProduitMessage AProduitEnvoyeur);
  // What a message's deletion does before it goes: nothing at this level.
  virtual void TraiterSuppressionSMS(Cardinal /*ANumeroSMSEnvoye*/) {}

  TXiSMSEnvoyeCP* FSMSEnvoyes;
  TXiSMSTypeCP* FSMSTypes;
};

class TServiceSMSEnvoye : public TServiceSMSEnvoyeCP, public virtual IServiceSMSEnvoye {
  QV_CLASSE(TServiceSMSEnvoye)
  QV_INTERFACES(TServiceSMSEnvoyeCP, IServiceSMSEnvoye)
 public:
  // Registers IServiceSMSEnvoye in the list (mask 10) with its conversions, the persons by their
  // kind among the tables of the kinds of person.
  TServiceSMSEnvoye(TListeProxiesServicesInvocables* AListeProxies, TBaseXi* ABase);

  // The kinds checked (ERangeError outside the enumeration), then CreerSMSEnvoye; without
  // AVTSMID, under an identifier of the server's and sent once the call commits (EnvoyerSMS).
  TRef<IResultat> Creer(const String& AVTSMID, TDateTime ADateEnvoi, TypeGenreIndividuMessage AGenreCible,
                        const String& ANomCible, const String& ANomClasseCible, Cardinal ANumeroCible,
                        TypeGenreIndividuMessage AGenreDestinataire, const String& ANomDestinataire,
                        const String& ATelDestinataire, Cardinal ANumeroDestinataire, const String& ALibelleSMSType,
                        Cardinal ANumeroSMSType, const String& ATexte, TypeProduitMessage AProduitEnvoyeur,
                        Cardinal& ANumeroCree) override;
  // In one level: the person's number cleared from the messages sent to him, then from those
  // about him; names and texts kept.
  void GererSuppressionCibleOuDestinataire(TypeGenreIndividuMessage AGenreCibleOuDestinataire,
                                           Cardinal ANumeroCibleOuDestinataire) override;

 private:
  // An identifier no message of the table holds: "QV", the date and time, a sequence number.
  String NouvelIdentifiant() const;
  // Once the call commits, the message ANumero to the gateway by the installed sender, under the
  // base's client number (the properties' origin) and its main establishment's national number;
  // the issue written by ModifierEtat (if the message and the service are still there). A
  // recipient who does not accept text messages gets none: the issue is "not sent", with why.
  void EnvoyerSMS(Cardinal ANumero, const String& AID, const String& ATelephone, const String& ATexte,
                  TypeGenreIndividuMessage AGenreDestinataire, Cardinal ANumeroDestinataire,
                  const String& ALibelleSMSType);

  TXiSMSEnvoye* FTable;
  // Whether the service still lives, for the sendings' issues.
  std::shared_ptr<bool> FVivant = std::make_shared<bool>(true);

 public:
  ~TServiceSMSEnvoye() override { *FVivant = false; }
};

}  // namespace qv
