// The guardians' remote service, IServiceResponsable: its 67 operations in wire order (a client
// sends 3 + the position) and the parameters that carry an article
// (QV_CONVERSIONS_IServiceResponsable). Every "ATableauResponsables" holds guardian numbers.
// Logins and passwords travel as the hexadecimal text of their ciphered form.
#pragma once

#include "core/base/Types.h"
#include "core/ordres/InterfaceService.h"
#include "core/serial/Resultat.h"
#include "school/services/core/I_ServicePersonnel.h"  // TypeModeCalculLogin
#include "school/tables/contacts/TableDor_Responsable.enregistrement.h"
#include "school/tables/core/TableDor_Authentifiant.enregistrement.h"
#include "school/tables/core/TableDor_Coordonnees.h"
#include "school/tables/parameters/TypesGenresVlt.h"
#include "tables/ResultatOperationTableau.h"

namespace qv {

class TListeProxiesServicesInvocables;

// One value of one guardian, and the same for an array of guardians.
#define QV_RESPONSABLE_UN_(M, Nom, Mode, Type, AValeur) \
  M(void, Nom, (Valeur, Cardinal, ANumeroResponsable), (Mode, Type, AValeur))
#define QV_RESPONSABLE_TABLEAU_(M, Nom, Mode, Type, AValeur)                                   \
  M(TRef<IResultat>, Nom, (Const, TCardinalDynArray, ATableauResponsables), (Mode, Type, AValeur), \
    (Valeur, TypeOptionOperationTableau, AOption))
#define QV_RESPONSABLE_LOGIN_(M, Nom, AValeur) \
  M(TRef<IResultat>, Nom, (Valeur, Cardinal, ANumeroResponsable), (Const, String, AValeur))

#define QV_METHODES_IServiceResponsable(M)                                                                          \
  M(void, Creer, (Const, String, ANom), (Const, String, APrenoms), (Const, String, AAdresse1),                      \
    (Valeur, Cardinal, ANumeroCivilite), (Out, Cardinal, ANumeroCree))                                              \
  M(void, CreerAvecInfosComplet, (Const, String, ANom), (Const, String, APrenoms), (Valeur, Cardinal, ANumeroSituation), \
    (Valeur, Cardinal, ANumeroCivilite), (Valeur, Cardinal, ANumeroProfession), (Valeur, Cardinal, AIdPrv),          \
    (Valeur, Boolean, AEstDelegue), (Valeur, Boolean, ADestinataireInfosGenerales),                                   \
    (Valeur, Cardinal, ANbEnfantsACharge), (Valeur, Cardinal, ANbEnfantsSecondDegre),                                 \
    (Valeur, Cardinal, ANbEnfantsEtablissement), (Const, TypeCoordonnees, ACoordonnees),                              \
    (Const, TypeAuthentifiant, AAuthentifiant), (Const, TypeAuthentifiant, AAuthentifiantENT),                        \
    (Out, Cardinal, ANumeroCree))                                                                                   \
  M(void, CreerAvecInfosCompletAuthDefaut, (Const, String, ANom), (Const, String, APrenoms),                        \
    (Valeur, Cardinal, ANumeroSituation), (Valeur, Cardinal, ANumeroCivilite), (Valeur, Cardinal, ANumeroProfession), \
    (Valeur, Cardinal, AIdPrv), (Valeur, Boolean, AEstDelegue), (Valeur, Boolean, ADestinataireInfosGenerales),       \
    (Valeur, Cardinal, ANbEnfantsACharge), (Valeur, Cardinal, ANbEnfantsSecondDegre),                                 \
    (Valeur, Cardinal, ANbEnfantsEtablissement), (Const, TypeCoordonnees, ACoordonnees), (Out, Cardinal, ANumeroCree)) \
  M(void, ModifierSurModele, (Valeur, Cardinal, ANumeroResponsable), (Const, TypeResponsable, AResponsable))        \
  M(void, ModifierSurModeleAvecCoordonnees, (Valeur, Cardinal, ANumeroResponsable),                                 \
    (Const, TypeResponsable, AResponsable), (Const, TypeCoordonnees, ACoordonnees))                                 \
  QV_RESPONSABLE_UN_(M, ModifierNom, Const, String, ANom)                                                           \
  QV_RESPONSABLE_UN_(M, ModifierPrenoms, Const, String, APrenoms)                                                   \
  QV_RESPONSABLE_UN_(M, ModifierCivilite, Valeur, Cardinal, ANumeroCivilite)                                        \
  QV_RESPONSABLE_TABLEAU_(M, ModifierCiviliteTableau, Valeur, Cardinal, ANumeroCivilite)                            \
  QV_RESPONSABLE_UN_(M, ModifierAdresse1, Const, String, AAdresse1)                                                 \
  QV_RESPONSABLE_UN_(M, ModifierAdresse2, Const, String, AAdresse2)                                                 \
  QV_RESPONSABLE_UN_(M, ModifierAdresse3, Const, String, AAdresse3)                                                 \
  QV_RESPONSABLE_UN_(M, ModifierAdresse4, Const, String, AAdresse4)                                                 \
  QV_RESPONSABLE_UN_(M, ModifierCodePostal, Const, String, ACodePostal)                                             \
  QV_RESPONSABLE_UN_(M, ModifierVille, Valeur, Cardinal, ANumeroVille)                                              \
  QV_RESPONSABLE_UN_(M, ModifierPays, Valeur, Cardinal, ANumeroPays)                                                \
  M(void, ModifierEmail, (Valeur, Cardinal, ANumeroResponsable), (Const, String, AEmail),                           \
    (Valeur, Boolean, ACorrDefautEmailAutorise))                                                                    \
  QV_RESPONSABLE_UN_(M, ModifierTelephoneFixe, Const, String, ATelephoneFixe)                                       \
  QV_RESPONSABLE_UN_(M, ModifierTelephonePortable, Const, String, ATelephonePortable)                               \
  QV_RESPONSABLE_UN_(M, ModifierIndicatif, Const, String, AAIndicatif)                                              \
  QV_RESPONSABLE_UN_(M, ModifierTelephoneBureau, Const, String, ATelephoneBureau)                                   \
  QV_RESPONSABLE_LOGIN_(M, ModifierLogin, ALogin)                                                                   \
  M(TRef<IResultat>, ModifierLoginSelonModeTableau, (Const, TCardinalDynArray, ATableauResponsables),               \
    (Valeur, TypeModeCalculLogin, AMode), (Valeur, TypeOptionOperationTableau, AOption))                            \
  M(TRef<IResultat>, ModifierMotDePasse, (Valeur, Cardinal, ANumeroResponsable), (Const, String, AMotDePasse),      \
    (Valeur, Boolean, AMasquerMotDePasse))                                                                          \
  M(TRef<IResultat>, ModifierMotDePasseAleatoireTableau, (Const, TCardinalDynArray, ATableauResponsables),          \
    (Valeur, TypeOptionOperationTableau, AOption))                                                                  \
  QV_RESPONSABLE_LOGIN_(M, ModifierLoginENT, ALoginENT)                                                             \
  QV_RESPONSABLE_LOGIN_(M, ModifierLoginCAS, ALoginCAS)                                                             \
  QV_RESPONSABLE_UN_(M, ModifierSituation, Valeur, Cardinal, ANumeroSituation)                                      \
  QV_RESPONSABLE_TABLEAU_(M, ModifierSituationTableau, Valeur, Cardinal, ANumeroSituation)                          \
  QV_RESPONSABLE_UN_(M, ModifierProfession, Valeur, Cardinal, ANumeroProfession)                                    \
  QV_RESPONSABLE_TABLEAU_(M, ModifierProfessionTableau, Valeur, Cardinal, ANumeroProfession)                        \
  QV_RESPONSABLE_UN_(M, ModifierAutorisationEmail, Valeur, Boolean, AAutorisationEmail)                             \
  QV_RESPONSABLE_TABLEAU_(M, ModifierAutorisationEmailTableau, Valeur, Boolean, AAutorisationEmail)                 \
  QV_RESPONSABLE_UN_(M, ModifierAutorisationSMS, Valeur, Boolean, AAutorisationSMS)                                 \
  QV_RESPONSABLE_TABLEAU_(M, ModifierAutorisationSMSTableau, Valeur, Boolean, AAutorisationSMS)                     \
  QV_RESPONSABLE_UN_(M, ModifierAutorisationCourrierPapier, Valeur, Boolean, AAutorisationCourrierPapier)           \
  QV_RESPONSABLE_TABLEAU_(M, ModifierAutorisationCourrierPapierTableau, Valeur, Boolean, AAutorisationCourrierPapier) \
  QV_RESPONSABLE_UN_(M, ModifierIdPrv, Valeur, Cardinal, AIdPrv)                                                    \
  QV_RESPONSABLE_UN_(M, ModifierAdressePrivee, Valeur, Boolean, AAdressePrivee)                                     \
  QV_RESPONSABLE_UN_(M, ModifierNbEnfantsACharge, Valeur, Cardinal, ANbEnfantsACharge)                              \
  QV_RESPONSABLE_UN_(M, ModifierNbEnfantsSecondDegre, Valeur, Cardinal, ANbEnfantsSecondDegre)                      \
  QV_RESPONSABLE_UN_(M, ModifierNbEnfantsEtablissement, Valeur, Cardinal, ANbEnfantsEtablissement)                  \
  QV_RESPONSABLE_UN_(M, AffecterAuthentifiantInitialDeGenre, Valeur, TypeGenreAuthentifiant, AGenreAuthentifiant)   \
  M(void, AffecterAuthentifiantParDefaut, (Valeur, Cardinal, ANumeroResponsable))                                   \
  M(void, AffecterAuthentifiantENTParDefaut, (Valeur, Cardinal, ANumeroResponsable))                                \
  M(void, AffecterAuthentifiantCASParDefaut, (Valeur, Cardinal, ANumeroResponsable))                                \
  M(void, ModifierAuthentifiant, (Valeur, Cardinal, ANumeroResponsable), (Const, TypeAuthentifiant, AAuthentifiant), \
    (Valeur, Boolean, AActualiserDate))                                                                             \
  M(void, ModifierAuthentifiantENT, (Valeur, Cardinal, ANumeroResponsable),                                         \
    (Const, TypeAuthentifiant, AAuthentifiantENT), (Valeur, Boolean, AActualiserDate))                              \
  M(void, ModifierAuthentifiantCAS, (Valeur, Cardinal, ANumeroResponsable),                                         \
    (Const, TypeAuthentifiant, AAuthentifiantCAS), (Valeur, Boolean, AActualiserDate))                              \
  M(void, ModifierCoordonnees, (Valeur, Cardinal, ANumeroResponsable), (Valeur, Cardinal, ANumeroCoordonnees),      \
    (Valeur, Boolean, AAvecSuppression))                                                                            \
  QV_RESPONSABLE_UN_(M, ModifierEstDelegue, Valeur, Boolean, AEstDelegue)                                           \
  QV_RESPONSABLE_TABLEAU_(M, ModifierEstDelegueTableau, Valeur, Boolean, AEstDelegue)                               \
  QV_RESPONSABLE_UN_(M, ModifierDestinataireInfosGenerales, Valeur, Boolean, ADestinataireInfosGenerales)           \
  QV_RESPONSABLE_TABLEAU_(M, ModifierDestinataireInfosGeneralesTableau, Valeur, Boolean, ADestinataireInfosGenerales) \
  QV_RESPONSABLE_UN_(M, EnleverContraintesDelegue, Valeur, Boolean, ALaisserDansAnciensConseils)                    \
  M(void, ChangerStatutDelegue, (Valeur, Cardinal, ANumeroResponsable), (Valeur, Boolean, AEstDelegue),             \
    (Valeur, Boolean, AGestionParEleve), (Valeur, Boolean, ALaisserDansAnciensConseils))                            \
  M(TRef<IResultat>, ChangerStatutDelegueTableau, (Const, TCardinalDynArray, ATableauResponsables),                 \
    (Valeur, Boolean, AEstDelegue), (Valeur, Boolean, AGestionParEleve), (Valeur, Boolean, ALaisserDansAnciensConseils), \
    (Valeur, TypeOptionOperationTableau, AOption))                                                                  \
  M(void, ReserverIdPrvSiNonAttribue, (Valeur, Cardinal, ANumeroResponsable), (Out, Cardinal, AIdPrvTrouve))        \
  QV_RESPONSABLE_TABLEAU_(M, ModifierPaysTableau, Valeur, Cardinal, ANumeroPays)                                    \
  QV_RESPONSABLE_TABLEAU_(M, ModifierIndicatifTableau, Const, String, AAIndicatif)                                  \
  M(TRef<IResultat>, ModifierLoginENTTableau, (Const, TCardinalDynArray, ATableauResponsables),                     \
    (Valeur, TypeOptionOperationTableau, AOption))                                                                  \
  M(void, ReinitialiserDestinatairesSMS)                                                                            \
  M(void, ReinitialiserDestinatairesSMSPourResponsablesDEleves, (Const, TCardinalDynArray, ATableauEleves))         \
  M(void, ReinitialiserDestinatairesSMSPourResponsables, (Const, TCardinalDynArray, ATableauResponsables))          \
  M(TRef<IResultat>, SupprimerNonDeleguesSansEleve, (Valeur, TypeOptionOperationTableau, AOption))                  \
  M(void, Supprimer, (Valeur, Cardinal, ANumeroResponsable))                                                        \
  M(TRef<IResultat>, SupprimerTableau, (Const, TCardinalDynArray, ATableauResponsables),                            \
    (Valeur, TypeOptionOperationTableau, AOption))
QV_INTERFACE_SERVICE(IServiceResponsable, "{B6BE6F80-F2FB-4A30-80D3-8EEB35339204}")

#define QV_CONVERSIONS_IServiceResponsable(D)              \
  D(Numero, ANumeroResponsable, TXiResponsable)            \
  D(Numero, ATableauResponsables.Elements, TXiResponsable) \
  D(Numero, ANumeroCree, TXiResponsable)                   \
  D(Numero, ANumeroCivilite, TXiCivilite)                  \
  D(Numero, ANumeroSituation, TXiSituation)                \
  D(Numero, ANumeroProfession, TXiProfession)              \
  D(Numero, ANumeroVille, TXiVille)                        \
  D(Numero, ANumeroPays, TXiPays)                          \
  D(Numero, ANumeroCoordonnees, TXiCoordonnees)            \
  D(Numero, ATableauEleves.Elements, TXiEleve)             \
  D(Enregistrement, AResponsable, TXiResponsable)          \
  D(Enregistrement, ACoordonnees, TXiCoordonnees)          \
  D(Enregistrement, AAuthentifiant, TXiAuthentifiant)      \
  D(Enregistrement, AAuthentifiantENT, TXiAuthentifiant)   \
  D(Enregistrement, AAuthentifiantCAS, TXiAuthentifiant)

// The service of a proxy list, by its GUID (none when the list has none).
TRef<IServiceResponsable> GetServiceResponsable(const TListeProxiesServicesInvocables* AListe);

}  // namespace qv
