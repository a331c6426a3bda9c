// The internship tutors' service over the school base's tutors table. A new tutor receives at
// once his own login record (a login from his names, a 6-character password from the
// cryptographic source) and his workspace one (a random login, a password from the same source),
// and no CAS one; the tutors' login queries of the base (TRequetesAuthentifiantMaitreDeStage)
// make them, and the logins of the array operations. The login records' operations change his own record, which must exist
// ("Modification impossible" otherwise); only the holders of AccesSaisieMaitreStage reach them
// over the network.
#pragma once

#include <functional>

#include "school/services/people/AuthentifiantsPersonnes.h"
#include "school/services/life/I_ServiceMaitreDeStage.h"
#include "school/services/core/ServicesBaseScolaire.h"
#include "school/tables/life/TableDor_MaitreDeStage.h"

namespace qv {

class TServiceMaitreDeStage : public TServiceTableScolaire<IServiceMaitreDeStage, TXiMaitreDeStage> {
  QV_CLASSE(TServiceMaitreDeStage)
 public:
  // Registers itself in the list (mask 10) with its conversions.
  TServiceMaitreDeStage(TListeProxiesServicesInvocables* AListeProxies, TBaseXi* ABase);

  // In one level: the contact record given created, the login records made, then the tutor.
  void CreerAvecInfosCompletAuthDefaut(const String& ANom, const String& APrenoms, Cardinal ANumeroCivilite,
                                       Cardinal ANumeroFonctionEntreprise, Cardinal ANumeroEntreprise,
                                       Boolean ADestinataireBulletin, Boolean ADestinataireLettre,
                                       const TypeCoordonnees& ACoordonnees, Cardinal& ANumeroCree) override;
  void Creer(Cardinal ANumeroEntreprise, const String& ANom, const String& APrenoms, Cardinal& ANumeroCree) override;
  // The own login record rewritten (made when he has none) with its kinds kept those of a
  // tutor's own login, then as ModifierSurModeleAvecCoordonnees.
  void ModifierSurModeleAvecCoordonneesEtAuthentifiant(Cardinal ANumeroMaitreDeStage, const TypeMaitreDeStage& AMaitreDeStage,
                                                       const TypeCoordonnees& ACoordonnees,
                                                       const TypeAuthentifiant& AAuthentifiant,
                                                       Boolean AActualiserDateAuthentifiant) override;
  // In one level: his contact record rewritten (made when he has none), then the record given
  // written with his ident; a login record it names in place of his own must be free (its
  // former one deleted), a CAS one naming none keeps his.
  void ModifierSurModeleAvecCoordonnees(Cardinal ANumeroMaitreDeStage, const TypeMaitreDeStage& AMaitreDeStage,
                                        const TypeCoordonnees& ACoordonnees) override;
  void ModifierCivilite(Cardinal ANumeroMaitreDeStage, Cardinal ANumeroCivilite) override;
  TRef<IResultat> ModifierCiviliteTableau(const TCardinalDynArray& ATableauMaitresDeStage, Cardinal ANumeroCivilite,
                                          TypeOptionOperationTableau AOption) override;
  void ModifierNom(Cardinal ANumeroMaitreDeStage, const String& ANom) override;
  void ModifierPrenoms(Cardinal ANumeroMaitreDeStage, const String& APrenom) override;
  // His contact record's parts, the record made on the first one.
  void ModifierEmail(Cardinal ANumeroMaitreDeStage, const String& AEmail) override;
  void ModifierTelFixe(Cardinal ANumeroMaitreDeStage, const String& ATelFixe) override;
  void ModifierTelPort(Cardinal ANumeroMaitreDeStage, const String& ATelPort) override;
  void ModifierIndicatif(Cardinal ANumeroMaitreDeStage, const String& AIndicatif) override;
  void ModifierNumeroFax(Cardinal ANumeroMaitreDeStage, const String& ANumeroFax) override;
  void ModifierSMSAutorise(Cardinal ANumeroMaitreDeStage, Boolean ASMSAutorise) override;
  void ModifierDestMail(Cardinal ANumeroMaitreDeStage, Boolean AEmailAutorise) override;
  void ModifierNumeroEntreprise(Cardinal ANumeroMaitreDeStage, Cardinal ANumeroEntreprise) override;
  void ModifierDestinataireBulletin(Cardinal ANumeroMaitreDeStage, Boolean ADestinataireBulletin) override;
  void ModifierDestinataireCourrier(Cardinal ANumeroMaitreDeStage, Boolean ADestinataireLettre) override;
  // A new record of the kind (own, workspace; CAS: none); a teacher-edition login, which a
  // tutor's record cannot hold, is refused ("Modification impossible").
  void AffecterAuthentifiantInitialDeGenre(Cardinal ANumeroMaitreDeStage, TypeGenreAuthentifiant AGenreAuthentifiant) override;
  void ModifierLogin(Cardinal ANumeroMaitreDeStage, const String& ALogin) override;
  TRef<IResultat> ModifierLoginSelonModeTableau(const TCardinalDynArray& ATableauMaitresDeStage, TypeModeCalculLogin AMode,
                                                TypeOptionOperationTableau AOption) override;
  void ModifierLoginCAS(Cardinal ANumeroMaitreDeStage, const String& ALoginCAS) override;
  void ModifierLoginENT(Cardinal ANumeroMaitreDeStage, const String& ALoginENT) override;
  // His own record's password and its masking; "Modification impossible" when he has none.
  void ModifierMotDePasse(Cardinal ANumeroMaitreDeStage, const String& AMotDePasse, Boolean AMasquerMotDePasse) override;
  // Each one a 12-character password from the cryptographic source, not masked.
  TRef<IResultat> ModifierMotDePasseAleatoireTableau(const TCardinalDynArray& ATableauMaitresDeStage,
                                                     TypeOptionOperationTableau AOption) override;
  void ModifierFonctionEntreprise(Cardinal ANumeroMaitreDeStage, Cardinal ANumeroFonctionEntreprise) override;
  TRef<IResultat> ModifierLoginENTTableau(const TCardinalDynArray& ATableauMaitreDeStage,
                                          TypeOptionOperationTableau AOption) override;
  // In one level: his web statistics, his internship links, the letters and text messages
  // naming him detached, his web news audiences; then he, his contact record and his login
  // records leave their tables (refused while an internship's follow-up names him).
  void Supprimer(Cardinal ANumeroMaitreDeStage) override;
  TRef<IResultat> SupprimerTableau(const TCardinalDynArray& ATableauMaitresDeStage, TypeOptionOperationTableau AOption) override;

 private:
  // In one level: the table's empty record with the company and names, completed by
  // ACompleter, given its login records, created.
  void Inserer(Cardinal ANumeroEntreprise, const String& ANom, const String& APrenoms, Cardinal& ANumeroCree,
               const std::function<void(TypeMaitreDeStage&)>& ACompleter);

  TAuthentifiantsPersonne<TXiMaitreDeStage> FAuthentifiants;
};

}  // namespace qv
