// The students' stored layouts (stored name "ELEVE", table TXiEleve, in a file ".ELE" of its
// own in this product's bases below 11 that are not teacher editions), their instantiator and
// what each older layout converts.
//
// Layout by base (V the version, K the writer kind: 2 the timetabling product, 3 this product;
// "lower than" as VersionInferieure, so 20.0.0.15 is not lower than 20):
//
//   base                                   layout                           bytes  form
//   V >= 21, or V < 20 with K not 2 or 3   TNetEleve                        270    field by field
//   20 <= V < 21                           TNetEleveAvant21                 266    field by field
//   K = 2, 16 <= V < 20                    TNetEleveKRTAvantDorvan          493    field by field
//   K = 2, V < 16                          TNetEleveKRTAvant1600            938    raw below 15
//   K = 3, 12 <= V < 20                    TNetEleveVLTAvantDorvan          484    field by field
//   K = 3, 11 <= V < 12                    TNetEleveVLTAvant12_0_0          1201   field by field
//   K = 3, V < 11                          TNetEleveVLTAvant11_0_0          704    raw, aligned
//   K = 3, V < 11, teacher edition         TNetEleveDastrelVLTAvant11_0_0   544    raw, aligned
//
// For K = 3 below 20 the instantiator also registers the converter
// "SeparationEleveHistoriqueVLT" (TConvertisseurEleveHistorique). The layouts below 12 hold the
// previous year's class as an old class ident: the name loaded is that of the class it
// designates now, through "SeparationClasseHistoriqueVLT" (a history class, or the class of its
// new ident) when the classes registered it, else the class of the same ident.
//
// TypeNetEleve (270 bytes, packed; a string counts 4 bytes here and is written as a 32-bit byte
// count and its UTF-8 bytes; Ident* fields are idents of the named table, * required):
//
//     0 Ident                        4 IdentCivilite (TXiCivilite)
//     8 Nom  12 Prenom  16 Prenom2  20 Prenom3  24 NumeroNational                    strings
//    28 InfoNaissance (21): 0 Date, 8 IdentVilleNaissance (TXiVille), 12 IdentPaysNat,
//       16 IdentPaysNaissance (TXiPays), 20 Sexe
//    49 IdentCoordonnees (TXiCoordonnees)
//    53 ScolariteActive (33): 0 IdentMEF, 4 Redoublant, 5 IdentRegimeEleve,
//       9 IdentRegimeSortie*, 13 IdentStatutEleve, 17 DateDebutScolarite, 25 DateFinScolarite
//    86 ScolaritePrecedente (32): 0 IdentMEF, 4 IdentStatutEleve, 8 DateDebutScolarite,
//       16 DateFinScolarite, 24 IdentEtablissement, 28 NomClasse (string)
//   118 IdentDefautEtablissementBase  122 DateEntreeEtablissement  130 DateSortieEtablissement
//   138 IdentDernierEtablissement  142 IdentProvenance  146 IdentMotifDeSortie
//   150 InfoParents (2)  152 EstDelegue  153 AdhesionTransport  154 IdentExamenScolaire
//   158 OptionHistoireDesArts  159 OptionLangueRegionaleA2  160 RegimeHebdomadaire (7)
//   167 IdentDossierMedical  171 Appel  172 IdentAuthentifiant*  176 IdentAuthentifiantENT*
//   180 IdentAuthentifiantCAS  184 RencontresSepareesDesResponsables
//   185 APER 186 DateAPER  194 ASSR1 195 DateASSR1  203 ASSR2 204 DateASSR2  212 APS 213 DateAPS
//   221 PSC1 222 DatePSC1  230 IdentCompagnieAssurance  234 PoliceAssurance (string)
//   238 NomDivisionGEP (string)  242 IdentEleveGEP  246 IdentSconet (copied)
//   250 NumeroDansEtablissement (string)  254 IdPrv  258 DateModifSconet  266 IdentDozeZod
//
// TypeNetEleveAvant21 (266) is the same without IdentDozeZod. The older records follow the
// offsets of their declarations below (short strings TypeChaineCourteN: a 16-bit length and N
// UTF-16 units; ANSI ones: a length byte and N Windows-1252 characters).
#pragma once

#include <array>
#include <map>

#include "core/systeme/Type_LoginCrypte.h"
#include "core/systeme/Type_MotDePasseCrypte.h"
#include "school/stored/core/ConvertisseursAvantDorvan.h"
#include "school/stored/core/NetBaseDor.h"
#include "school/tables/core/ClassesBaseXiVlt.h"
#include "school/stored/people/NetXiDorTypesAnciens.h"
#include "store/NetXiDor.h"
#include "store/Type_ChaineCourte.h"
#include "school/tables/core/TableDor_Eleve.h"
#include "school/tables/core/Type_EtatAttestation.h"
#include "school/tables/core/Type_NiveauASSR.h"

namespace qv {

// ---------------------------------------------------------------------------------------------
// Current layouts

#define QV_CHAMPS_TypeNetInfoNaissance(C) \
  C(TDateTime, Date)                      \
  C(Cardinal, IdentVilleNaissance)        \
  C(Cardinal, IdentPaysNat)               \
  C(Cardinal, IdentPaysNaissance)         \
  C(Boolean, Sexe)
QV_ENREGISTREMENT_COMPACT(TypeNetInfoNaissance)

#define QV_CHAMPS_TypeNetScolariteActive(C) \
  C(Cardinal, IdentMEF)                     \
  C(Boolean, Redoublant)                    \
  C(Cardinal, IdentRegimeEleve)             \
  C(Cardinal, IdentRegimeSortie)            \
  C(Cardinal, IdentStatutEleve)             \
  C(TDateTime, DateDebutScolarite)          \
  C(TDateTime, DateFinScolarite)
QV_ENREGISTREMENT_COMPACT(TypeNetScolariteActive)

#define QV_CHAMPS_TypeNetScolaritePrecedente(C) \
  C(Cardinal, IdentMEF)                         \
  C(Cardinal, IdentStatutEleve)                 \
  C(TDateTime, DateDebutScolarite)              \
  C(TDateTime, DateFinScolarite)                \
  C(Cardinal, IdentEtablissement)               \
  C(String, NomClasse)
QV_ENREGISTREMENT_COMPACT(TypeNetScolaritePrecedente)

#define QV_CHAMPS_NET_ELEVE_AVANT21(C)                \
  C(Cardinal, Ident)                                  \
  C(Cardinal, IdentCivilite)                          \
  C(String, Nom)                                      \
  C(String, Prenom)                                   \
  C(String, Prenom2)                                  \
  C(String, Prenom3)                                  \
  C(String, NumeroNational)                           \
  C(TypeNetInfoNaissance, InfoNaissance)              \
  C(Cardinal, IdentCoordonnees)                       \
  C(TypeNetScolariteActive, ScolariteActive)          \
  C(TypeNetScolaritePrecedente, ScolaritePrecedente)  \
  C(Cardinal, IdentDefautEtablissementBase)           \
  C(TDateTime, DateEntreeEtablissement)               \
  C(TDateTime, DateSortieEtablissement)               \
  C(Cardinal, IdentDernierEtablissement)              \
  C(Cardinal, IdentProvenance)                        \
  C(Cardinal, IdentMotifDeSortie)                     \
  C(TypeInfoParents, InfoParents)                     \
  C(Boolean, EstDelegue)                              \
  C(Boolean, AdhesionTransport)                       \
  C(Cardinal, IdentExamenScolaire)                    \
  C(Boolean, OptionHistoireDesArts)                   \
  C(Boolean, OptionLangueRegionaleA2)                 \
  C(TypeRegimeHebdomadaire, RegimeHebdomadaire)       \
  C(Cardinal, IdentDossierMedical)                    \
  C(Boolean, Appel)                                   \
  C(Cardinal, IdentAuthentifiant)                     \
  C(Cardinal, IdentAuthentifiantENT)                  \
  C(Cardinal, IdentAuthentifiantCAS)                  \
  C(Boolean, RencontresSepareesDesResponsables)       \
  C(TypeEtatAttestation, APER)                        \
  C(TDateTime, DateAPER)                              \
  C(TypeEtatAttestation, ASSR1)                       \
  C(TDateTime, DateASSR1)                             \
  C(TypeEtatAttestation, ASSR2)                       \
  C(TDateTime, DateASSR2)                             \
  C(TypeEtatAttestation, APS)                         \
  C(TDateTime, DateAPS)                               \
  C(TypeEtatAttestation, PSC1)                        \
  C(TDateTime, DatePSC1)                              \
  C(Cardinal, IdentCompagnieAssurance)                \
  C(String, PoliceAssurance)                          \
  C(String, NomDivisionGEP)                           \
  C(Cardinal, IdentEleveGEP)                          \
  C(Cardinal, IdentSconet)                            \
  C(String, NumeroDansEtablissement)                  \
  C(Cardinal, IdPrv)                                  \
  C(TDateTime, DateModifSconet)

#define QV_CHAMPS_TypeNetEleveAvant21(C) QV_CHAMPS_NET_ELEVE_AVANT21(C)
QV_ENREGISTREMENT_COMPACT(TypeNetEleveAvant21)

#define QV_CHAMPS_TypeNetEleve(C) \
  QV_CHAMPS_NET_ELEVE_AVANT21(C)  \
  C(Cardinal, IdentDozeZod)
QV_ENREGISTREMENT_COMPACT(TypeNetEleve)

// ---------------------------------------------------------------------------------------------
// Timetabling-product layouts

// Year block (67 bytes): element 0 the current year, element 1 the previous one.
#define QV_CHAMPS_TypeNetInfoAnneeKRTAvantDorvan(C) \
  C(Cardinal, IdentMEF)                             \
  C(Boolean, Redoublant)                            \
  C(Cardinal, IdentRegimeEleve)                     \
  C(Cardinal, IdentRegimeSortie)                    \
  C(Cardinal, IdentStatutEleve)                     \
  C(TDateTime, DateDebutScolarite)                  \
  C(TDateTime, DateFinScolarite)                    \
  C(TypeChaineCourte16, NomClasse)
QV_ENREGISTREMENT_COMPACT(TypeNetInfoAnneeKRTAvantDorvan)
using TypeNetInfosAnneesKRTAvantDorvan = std::array<TypeNetInfoAnneeKRTAvantDorvan, 2>;

// The first 435 bytes of both timetabling-product layouts.
#define QV_CHAMPS_NET_ELEVE_KRT(C)                          \
  C(Cardinal, Ident)                                        \
  C(TypeChaineCourte25, Nom)                                \
  C(TypeChaineCourte25, Prenom)                             \
  C(TypeChaineCourte25, Prenom2)                            \
  C(TypeChaineCourte25, Prenom3)                            \
  C(TypeChaineCourte16, NumeroNational)                     \
  C(TypeNetInfoNaissance, InfoNaissance)                    \
  C(TypeNetInfosAnneesKRTAvantDorvan, InfosAnnees)          \
  C(TypeChaineCourte16, NomDivisionGEP)                     \
  C(Cardinal, IdentEleveGEP)

// The last fields of both, after the address block of the older one.
#define QV_CHAMPS_NET_ELEVE_KRT_FIN(C)            \
  C(Cardinal, IdentProvenance)                    \
  C(Cardinal, IdentMotifDeSortie)                 \
  C(TypeChaineCourte11, NumeroDansEtablissement)  \
  C(TDateTime, DateSortieEtablissement)           \
  C(Boolean, EstDelegue)                          \
  C(Boolean, AdhesionTransport)                   \
  C(Cardinal, IdPrv)                              \
  C(Cardinal, IdentDefautEtablissement)

#define QV_CHAMPS_TypeNetEleveKRTAvantDorvan(C) \
  QV_CHAMPS_NET_ELEVE_KRT(C)                    \
  QV_CHAMPS_NET_ELEVE_KRT_FIN(C)                \
  C(Cardinal, IdentCoordonnees)
QV_ENREGISTREMENT_COMPACT(TypeNetEleveKRTAvantDorvan)

#define QV_CHAMPS_TypeNetEleveKRTAvant1600(C) \
  QV_CHAMPS_NET_ELEVE_KRT(C)                  \
  C(TypeChaineCourte60, EMail)                \
  C(TypeChaineCourte20, Telephone)            \
  C(Boolean, AvecSMS)                         \
  C(TypeChaineCourte32, Adresse1)             \
  C(TypeChaineCourte32, Adresse2)             \
  C(TypeChaineCourte32, Adresse3)             \
  C(TypeChaineCourte32, Adresse4)             \
  C(TypeChaineCourte5, CodePostal)            \
  C(Cardinal, IdentVille)                     \
  C(Cardinal, IdentPays)                      \
  QV_CHAMPS_NET_ELEVE_KRT_FIN(C)
QV_ENREGISTREMENT_COMPACT(TypeNetEleveKRTAvant1600)

// ---------------------------------------------------------------------------------------------
// This product's older layouts

// Birth block (17): the place is an article of the older places table.
#define QV_CHAMPS_TypeNetInfoNaissanceVltAvantDorvan(C) \
  C(TDateTime, Date)                                    \
  C(Cardinal, IdentLieu)                                \
  C(Cardinal, IdentPaysNat)                             \
  C(Boolean, Sexe)
QV_ENREGISTREMENT_COMPACT(TypeNetInfoNaissanceVltAvantDorvan)

// Year block (33): element 1 the current year, element 0 the previous one.
#define QV_CHAMPS_TypeNetInfoAnneeVltAvantDorvan(C) \
  C(Cardinal, IdentMEF)                             \
  C(Cardinal, IdentEtablissement)                   \
  C(Cardinal, IdentRegime)                          \
  C(Boolean, Redoublant)                            \
  C(Cardinal, IdentStatutEleve)                     \
  C(TDateTime, DateDebutScolarite)                  \
  C(TDateTime, DateFinScolarite)
QV_ENREGISTREMENT_COMPACT(TypeNetInfoAnneeVltAvantDorvan)
using TypeNetInfosAnneesVltAvantDorvan = std::array<TypeNetInfoAnneeVltAvantDorvan, 2>;

#define QV_CHAMPS_TypeNetTelephonePortable(C) \
  C(String, Indicatif)                        \
  C(String, Numero)
QV_ENREGISTREMENT_COMPACT(TypeNetTelephonePortable)

#define QV_CHAMPS_TypeNetEleveVLTAvantDorvan(C)                \
  C(Cardinal, Ident)                                           \
  C(String, Nom)                                               \
  C(String, Prenom)                                            \
  C(String, Prenom2)                                           \
  C(String, Prenom3)                                           \
  C(String, NumeroNational)                                    \
  C(TypeNetInfoNaissanceVltAvantDorvan, InfoNaissance)         \
  C(String, Adresse1)                                          \
  C(String, Adresse2)                                          \
  C(String, Adresse3)                                          \
  C(String, Adresse4)                                          \
  C(String, CodePostal)                                        \
  C(String, Ville)                                             \
  C(Cardinal, IdentPays)                                       \
  C(String, Email)                                             \
  C(TypeNetTelephonePortable, TelephonePortable)               \
  C(Boolean, SMSAutorise)                                      \
  C(Boolean, EmailAutorise)                                    \
  C(Boolean, OptionHistoireDesArts)                            \
  C(TypeNetInfosAnneesVltAvantDorvan, InfoAnnees)              \
  C(TDateTime, DateEntreeEtablissement)                        \
  C(TDateTime, DateSortieEtablissement)                        \
  C(String, ClasseAnneePrecedente)                             \
  C(Cardinal, DernierEtablissement)                            \
  C(TypeInfoParents, InfoParents)                              \
  C(Cardinal, NumEleveGEP)                                     \
  C(Boolean, Appel)                                            \
  C(Boolean, Historique)                                       \
  C(Cardinal, IdentExamenScolaire)                             \
  C(Boolean, OptionLangueRegionaleA2)                          \
  C(String, NumeroRNE)                                         \
  C(TypeLoginCrypte, Login)                                    \
  C(TypeMotDePasseCrypte, MotDePasse)                          \
  C(Boolean, MasquerMDP)                                       \
  C(TypeLoginCrypte, LoginENT)                                 \
  C(TypeLoginCrypte, LoginCAS)                                 \
  C(TypeRegimeHebdomadaire, RegimeHebdomadaire)                \
  C(Cardinal, IdentDossierMedical)                             \
  C(Cardinal, IdentProvenance)                                 \
  C(Cardinal, IdentMotifDeSortie)                              \
  C(Boolean, AdhesionTransport)                                \
  C(Cardinal, IdentSconet)                                     \
  C(Cardinal, ASSR1)                                           \
  C(TDateTime, DateASSR1)                                      \
  C(Cardinal, ASSR2)                                           \
  C(TDateTime, DateASSR2)                                      \
  C(Cardinal, PSC1)                                            \
  C(TDateTime, DatePSC1)
QV_ENREGISTREMENT_COMPACT(TypeNetEleveVLTAvantDorvan)

#define QV_CHAMPS_TypeNetTelephonePortableAvant12(C) \
  C(TypeChaineCourte20, Indicatif)                   \
  C(TypeChaineCourte20, Numero)
QV_ENREGISTREMENT_COMPACT(TypeNetTelephonePortableAvant12)

#define QV_CHAMPS_TypeNetEleveVLTAvant12_0_0(C)                \
  C(Cardinal, Ident)                                           \
  C(TypeChaineCourte25, Nom)                                   \
  C(TypeChaineCourte25, Prenom)                                \
  C(TypeChaineCourte25, Prenom2)                               \
  C(TypeChaineCourte25, Prenom3)                               \
  C(TypeChaineCourte13, NumeroNational)                        \
  C(TypeNetInfoNaissanceVltAvantDorvan, InfoNaissance)         \
  C(TypeChaineCourte32, Adresse1)                              \
  C(TypeChaineCourte32, Adresse2)                              \
  C(TypeChaineCourte32, Adresse3)                              \
  C(TypeChaineCourte32, Adresse4)                              \
  C(TypeChaineCourte10, CodePostal)                            \
  C(TypeChaineCourte32, Ville)                                 \
  C(Cardinal, IdentPays)                                       \
  C(TypeChaineCourte60, Email)                                 \
  C(TypeNetTelephonePortableAvant12, TelephonePortable)        \
  C(Boolean, SMSAutorise)                                      \
  C(Boolean, OptionHistoireDesArts)                            \
  C(TypeNetInfosAnneesVltAvantDorvan, InfoAnnees)              \
  C(TDateTime, DateEntreeEtablissement)                        \
  C(TDateTime, DateSortieEtablissement)                        \
  C(Cardinal, IdentClasseAnneePrecedente)                      \
  C(Cardinal, DernierEtablissement)                            \
  C(TypeInfoParents, InfoParents)                              \
  C(Cardinal, NumEleveGEP)                                     \
  C(Boolean, Appel)                                            \
  C(Boolean, Historique)                                       \
  C(Cardinal, IdentExamenScolaire)                             \
  C(Boolean, OptionLangueRegionaleA2)                          \
  C(TypeNiveauASSR, NiveauASSR)                                \
  C(TypeChaineCourte8, NumeroRNE)                              \
  C(TypeLoginCrypte, Login)                                    \
  C(TypeMotDePasseCrypte, MotDePasse)                          \
  C(Boolean, MasquerMDP)                                       \
  C(TypeLoginCrypte, LoginENT)                                 \
  C(TypeLoginCrypte, LoginCAS)                                 \
  C(TypeRegimeHebdomadaire, RegimeHebdomadaire)                \
  C(Boolean, TitulaireAFPS)                                    \
  C(Cardinal, IdentDossierMedical)                             \
  C(Cardinal, IdentProvenance)                                 \
  C(Cardinal, IdentMotifDeSortie)                              \
  C(Boolean, AdhesionTransport)                                \
  C(Cardinal, IdentSconet)
QV_ENREGISTREMENT_COMPACT(TypeNetEleveVLTAvant12_0_0)

// The aligned records of the bases below 11 (ANSI short strings; the gaps are alignment).
#define QV_CHAMPS_TypeNetInfoNaissanceVLTAvant11(C) \
  C(TDateTime, Date)                                \
  C(Cardinal, IdentLieu)                            \
  C(Cardinal, IdentPaysNat)                         \
  C(Boolean, Sexe)
QV_ENREGISTREMENT(TypeNetInfoNaissanceVLTAvant11)

#define QV_CHAMPS_TypeNetTelephonePortableVLTAvant11(C) \
  C(TypeChaineCourte20Ansi, Indicatif)                  \
  C(TypeChaineCourte20Ansi, Numero)
QV_ENREGISTREMENT(TypeNetTelephonePortableVLTAvant11)

// Year block (40): idents despite the names.
#define QV_CHAMPS_TypeNetInfoAnneeVLTAvant11(C) \
  C(Cardinal, NumeroMEF)                        \
  C(Cardinal, NumeroEtablissement)              \
  C(Cardinal, NumeroRegime)                     \
  C(Boolean, Redoublant)                        \
  C(Cardinal, NumeroStatutEleve)                \
  C(TDateTime, DateDebutScolarite)              \
  C(TDateTime, DateFinScolarite)
QV_ENREGISTREMENT(TypeNetInfoAnneeVLTAvant11)
using TypeNetInfosAnneesVLTAvant11 = std::array<TypeNetInfoAnneeVLTAvant11, 2>;

using TypeChaineCourte8AnsiNet = TypeChaineCourteAnsi<8>;
using TypeChaineCourte10AnsiNet = TypeChaineCourteAnsi<10>;
using TypeChaineCourte13AnsiNet = TypeChaineCourteAnsi<13>;
using TypeChaineCourte15AnsiNet = TypeChaineCourteAnsi<15>;
using TypeChaineCourte19AnsiNet = TypeChaineCourteAnsi<19>;
using TypeChaineCourte25AnsiNet = TypeChaineCourteAnsi<25>;
using TypeChaineCourte32AnsiNet = TypeChaineCourteAnsi<32>;
using TypeChaineCourte60AnsiNet = TypeChaineCourteAnsi<60>;
// The older ciphered login (36 bytes) and password (16 bytes): plain bytes, one block wherever
// they are written.
template <size_t N>
struct TypeOctetsNet {
  std::array<Byte, N> FOctets{};
  friend bool operator==(const TypeOctetsNet&, const TypeOctetsNet&) = default;
};
template <size_t N>
const TInfoType* InfoTypeDe(TypeOctetsNet<N>*) {
  static const TInfoType LInfo = [] {
    TInfoType Info = detail::InfoTypeSimple(TGenreType::tkRecord, u"", static_cast<Integer>(N));
    Info.FTailleStockee = static_cast<Integer>(N);
    Info.FAlignementStocke = 1;
    return Info;
  }();
  return &LInfo;
}
using TypeLoginCrypteAvant11 = TypeOctetsNet<36>;
using TypeMotDePasseCrypteAvant11 = TypeOctetsNet<16>;

// The kinship of each guardian of the old family: idents of TXiLienParente.
#define QV_CHAMPS_TypeLiensDeParenteAvant11(C) \
  C(Cardinal, Lien1)                          \
  C(Cardinal, Lien2)
QV_ENREGISTREMENT(TypeLiensDeParenteAvant11)

#define QV_CHAMPS_TypeNetEleveVLTAvant11_0_0(C)             \
  C(Cardinal, Ident)                                        \
  C(TypeChaineCourte25AnsiNet, Nom)                         \
  C(TypeChaineCourte25AnsiNet, Prenom)                      \
  C(TypeChaineCourte25AnsiNet, Prenom2)                     \
  C(TypeChaineCourte25AnsiNet, Prenom3)                     \
  C(TypeChaineCourte19AnsiNet, NumeroNational)              \
  C(TypeNetInfoNaissanceVLTAvant11, InfoNaissance)          \
  C(TypeChaineCourte32AnsiNet, Adresse1)                    \
  C(TypeChaineCourte32AnsiNet, Adresse2)                    \
  C(TypeChaineCourte32AnsiNet, Adresse3)                    \
  C(TypeChaineCourte32AnsiNet, Adresse4)                    \
  C(TypeChaineCourte10AnsiNet, CodePostal)                  \
  C(TypeChaineCourte32AnsiNet, Ville)                       \
  C(Cardinal, IdentPays)                                    \
  C(TypeChaineCourte60AnsiNet, Email)                       \
  C(TypeNetTelephonePortableVLTAvant11, TelephonePortable)  \
  C(Boolean, SMSAutorise)                                   \
  C(Boolean, OptionHistoireDesArts)                         \
  C(TypeNetInfosAnneesVLTAvant11, InfoAnnees)               \
  C(TDateTime, DateEntreeEtablissement)                     \
  C(TDateTime, DateSortieEtablissement)                     \
  C(Cardinal, IdentClasseAnneePrecedente)                   \
  C(Cardinal, DernierEtablissement)                         \
  C(Cardinal, IdentResponsables)                            \
  C(TypeLiensDeParenteAvant11, LiensDeParente)              \
  C(TypeInfoParents, InfoParents)                           \
  C(Cardinal, NumEleveGEP)                                  \
  C(Boolean, Appel)                                         \
  C(Boolean, Historique)                                    \
  C(Cardinal, IdentExamenScolaire)                          \
  C(Boolean, OptionLangueRegionaleA2)                       \
  C(TypeNiveauASSR, NiveauASSR)                             \
  C(TypeChaineCourte8AnsiNet, NumeroRNE)                    \
  C(Byte, NiveauB2I)                                        \
  C(TypeLoginCrypteAvant11, Login)                          \
  C(TypeMotDePasseCrypteAvant11, MotDePasse)                \
  C(Boolean, MasquerMDP)                                    \
  C(TypeLoginCrypteAvant11, LoginENT)                       \
  C(TypeRegimeHebdomadaire, RegimeHebdomadaire)             \
  C(Boolean, TitulaireAFPS)                                 \
  C(Cardinal, IdentDossierMedical)                          \
  C(Cardinal, IdentProvenance)                              \
  C(Cardinal, IdentMotifDeSortie)                           \
  C(Boolean, AdhesionTransport)                             \
  C(Cardinal, IdentSconet)
QV_ENREGISTREMENT(TypeNetEleveVLTAvant11_0_0)

#define QV_CHAMPS_TypeNetEleveDastrelVLTAvant11_0_0(C)      \
  C(Cardinal, Ident)                                        \
  C(TypeChaineCourte25AnsiNet, Nom)                         \
  C(TypeChaineCourte25AnsiNet, Prenom)                      \
  C(TypeChaineCourte13AnsiNet, Prenom2)                     \
  C(TypeChaineCourte13AnsiNet, Prenom3)                     \
  C(TypeChaineCourte15AnsiNet, NumeroNational)              \
  C(Cardinal, NumeroClasseAnneePrecedente)                  \
  C(TypeNetInfoNaissanceVLTAvant11, InfoNaissance)          \
  C(TypeChaineCourte32AnsiNet, Adresse1)                    \
  C(TypeChaineCourte32AnsiNet, Adresse2)                    \
  C(TypeChaineCourte32AnsiNet, Adresse3)                    \
  C(TypeChaineCourte32AnsiNet, Adresse4)                    \
  C(TypeChaineCourte10AnsiNet, CodePostal)                  \
  C(TypeChaineCourte32AnsiNet, Ville)                       \
  C(Cardinal, NumeroPays)                                   \
  C(TypeChaineCourte60AnsiNet, Email)                       \
  C(TypeNetTelephonePortableVLTAvant11, TelephonePortable)  \
  C(Boolean, SMSAutorise)                                   \
  C(Boolean, OptionHistoireDesArts)                         \
  C(TypeNetInfosAnneesVLTAvant11, InfoAnnees)               \
  C(TDateTime, DateEntreeEtablissement)                     \
  C(TDateTime, DateSortieEtablissement)                     \
  C(Cardinal, DernierEtablissement)                         \
  C(Boolean, Appel)                                         \
  C(Boolean, Historique)                                    \
  C(Cardinal, NumeroExamenScolaire)                         \
  C(Boolean, OptionLangueRegionaleA2)                       \
  C(TypeNiveauASSR, NiveauASSR)                             \
  C(TypeChaineCourte8AnsiNet, NumeroRNE)                    \
  C(Byte, NiveauB2I)                                        \
  C(Boolean, TitulaireAFPS)
QV_ENREGISTREMENT(TypeNetEleveDastrelVLTAvant11_0_0)

// ---------------------------------------------------------------------------------------------
// Layout classes

class TNetEleve : public TNetXiDorType<TypeEleve, TypeNetEleve> {
  QV_CLASSE(TNetEleve)
 public:
  using TNetXiDorType::TNetXiDorType;
  void ConvertirNetEnXi(const TypeNetEleve& ANet, TypeEleve& AXi, TRef<IErreur>& AErreur, Integer AFlag) override;
  void ConvertirXiEnNet(const TypeEleve& AXi, TypeNetEleve& ANet, TRef<IErreur>& AErreur, Cardinal ANumero,
                        Integer AFlag) override;
};

class TNetEleveAvant21 : public TNetXiDorTypeAncien<TypeEleve, TypeNetEleveAvant21> {
  QV_CLASSE(TNetEleveAvant21)
 public:
  using TNetXiDorTypeAncien::TNetXiDorTypeAncien;
  // As TNetEleve; NumeroDozeZod stays 0.
  void ConvertirNetEnXi(const TypeNetEleveAvant21& ANet, TypeEleve& AXi, TRef<IErreur>& AErreur,
                        Integer AFlag) override;
};

// Makes the exit regimes' built-in articles of the base, not read only (nothing without a base).
void PreparerRegimesSortie(TBaseXi* ABase);

// This product's layouts below 12, whose bases had no exit regimes: before the students are
// read, the exit regimes' built-in articles are made (not read only), so that the default exit
// regime, which every student read starts from, exists.
template <class TNet>
class TNetEleveSansRegimesSortie : public TNetXiDorTypeAncien<TypeEleve, TNet> {
 public:
  using TNetXiDorTypeAncien<TypeEleve, TNet>::TNetXiDorTypeAncien;
  void AvantDeserialisation(TRef<IErreur>& AErreur) override {
    TNetXiDorTypeAncien<TypeEleve, TNet>::AvantDeserialisation(AErreur);
    PreparerRegimesSortie(this->GetBaseXi());
  }
};

// The older layouts: what each converts is told in NetTableDor_Eleve.cpp. Each starts from the
// record the students' table gives a new article.
#define QV_NET_ELEVE_ANCIEN(TClasseNet, TNet, TBase)                                                     \
  class TClasseNet : public TBase<TypeEleve, TNet> {                                                     \
    QV_CLASSE(TClasseNet)                                                                                \
   public:                                                                                               \
    using TParent_ = TBase<TypeEleve, TNet>;                                                             \
    using TParent_::TParent_;                                                                            \
    void ConvertirNetEnXi(const TNet& ANet, TypeEleve& AXi, TRef<IErreur>& AErreur, Integer AFlag) override; \
  };
template <class T, class TNet>
using TNetEleveAncien_ = TNetXiDorTypeAncien<T, TNet>;
template <class T, class TNet>
using TNetEleveAvant12_ = TNetEleveSansRegimesSortie<TNet>;
QV_NET_ELEVE_ANCIEN(TNetEleveKRTAvantDorvan, TypeNetEleveKRTAvantDorvan, TNetEleveAncien_)
QV_NET_ELEVE_ANCIEN(TNetEleveKRTAvant1600, TypeNetEleveKRTAvant1600, TNetEleveAncien_)
QV_NET_ELEVE_ANCIEN(TNetEleveVLTAvantDorvan, TypeNetEleveVLTAvantDorvan, TNetEleveAncien_)
QV_NET_ELEVE_ANCIEN(TNetEleveVLTAvant12_0_0, TypeNetEleveVLTAvant12_0_0, TNetEleveAvant12_)
QV_NET_ELEVE_ANCIEN(TNetEleveDastrelVLTAvant11_0_0, TypeNetEleveDastrelVLTAvant11_0_0, TNetEleveAvant12_)
#undef QV_NET_ELEVE_ANCIEN

// Below 11 the student's guardians came from its old family: once the student is created, each
// guardian of that family is linked to it with its rank and flags (failures ignored).
class TNetEleveVLTAvant11_0_0 : public TNetEleveSansRegimesSortie<TypeNetEleveVLTAvant11_0_0> {
  QV_CLASSE(TNetEleveVLTAvant11_0_0)
 public:
  using TNetEleveSansRegimesSortie::TNetEleveSansRegimesSortie;
  void ConvertirNetEnXi(const TypeNetEleveVLTAvant11_0_0& ANet, TypeEleve& AXi, TRef<IErreur>& AErreur,
                        Integer AFlag) override;

 protected:
  void ApresLectureArticle(const void* ANet, Cardinal ANumero, TRef<IErreur>& AErreur, const void* AXi) override;
};

// What the converter keeps of an old student: the guardian recorded for it, its town and
// country of birth, its nationality and sex.
struct TypeInfosEleveHistorique {
  Cardinal NumeroResponsable = 0;
  Cardinal NumeroVille = 0;
  Cardinal NumeroPays = 0;
  Cardinal NumeroPaysNat = 0;
  Boolean Sexe = false;
};

// The converter of the students who had left, in this product's bases below 20: per old ident,
// the kept ident (the student's own, or the history student's), whether it went to the history
// students, and what it kept of the old student.
class TConvertisseurEleveHistorique : public TConvertisseurRessourceHistorique {
 public:
  // Adds or replaces.
  void Ajouter(Cardinal AAncien, Cardinal ANouveau, bool AHistorique, const TypeInfosEleveHistorique& AInfos);
  // Nil when unknown.
  const TypeInfosEleveHistorique* Infos(Cardinal AAncien) const;

 private:
  std::map<Cardinal, TypeInfosEleveHistorique> FInfos;
};

inline constexpr const char16_t* CNomConvertisseurEleveHistorique = u"SeparationEleveHistoriqueVLT";

class TInstanciateurEleve : public TClasseNonInstanciable {
 public:
  // The layout chosen from the base's version, writer kind and teacher edition.
  static TFabriqueNetXi ChoisirLayout(const TypeVersion& AVersion, TypeProduitQuorvale AProduit, bool ADastrel);
  // Registers the students' table ("ELEVE", ".ELE"); for a kind-3 base below 20, the converter
  // "SeparationEleveHistoriqueVLT" in its dictionary.
  static TNetXi* Instancier(TNetBaseDor* ANetBase);
};

}  // namespace qv
