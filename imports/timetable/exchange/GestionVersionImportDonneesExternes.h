// Which product wrote the export under way and from which version, the start date of its course
// import and the weeks concerned: the timetabling product (KRT) and the planning product
// (ZELMORANTIQUE) have changed their tables over the years, and every part of the import asks.
// The state is the import under way's (imports/bases/ImportEnCours.h): one import at a time.
//
// A version passes a threshold when it is strictly higher (VersionSuperieure): a threshold of
// one number n therefore accepts every version from n.0.0.0 on, one of four numbers only the
// versions above it; an empty version passes none. The thresholds by year are data
// (CSeuilsVersionKrT, CSeuilsVersionZQ); a year with none always passes. Every query is false
// for data of the other product.
#pragma once

#include <array>
#include <span>

#include "core/base/Types.h"
#include "core/objets/Domaine.h"
#include "core/objets/Version.h"
#include "core/systeme/DBase.h"
#include "core/systeme/I_FluxImportExport.h"

namespace qv {

inline constexpr char16_t CNomProduitKrT[] = u"KRT";
inline constexpr char16_t CNomProduitZQ[] = u"ZELMORANTIQUE";
inline constexpr char16_t CNomFichierConstantesKrT[] = u"KRT_CONSTANTE.DBF";

struct TypeSeuilVersionAnnee {
  Cardinal Annee;
  Byte Nombre;  // the numbers used of Numeros
  std::array<Byte, 4> Numeros;
};
inline constexpr TypeSeuilVersionAnnee CSeuilsVersionKrT[] = {
    {2006, 1, {12}}, {2007, 1, {13}}, {2008, 1, {14}}, {2009, 1, {15}},
    {2010, 1, {16}}, {2011, 1, {20}}, {2012, 1, {22}},
};
inline constexpr TypeSeuilVersionAnnee CSeuilsVersionZQ[] = {
    {2010, 4, {8, 0, 5, 0}},
    {2011, 4, {9, 0, 0, 0}},
};
// Above which versions the newer course import applies.
inline constexpr TypeSeuilVersionAnnee CSeuilNouvelleGestionCoursKrT = {0, 1, {13}};
inline constexpr TypeSeuilVersionAnnee CSeuilNouvelleGestionCoursZQ = {0, 2, {5, 5}};

// Whether AVersion passes the threshold of the year in ASeuils (true for a year without one).
bool VersionPasseSeuilAnnee(const TypeVersion& AVersion, std::span<const TypeSeuilVersionAnnee> ASeuils,
                            Cardinal AAnnee);

class TGestionVersionImportDonneesExternes {
 public:
  TGestionVersionImportDonneesExternes() = delete;

  // Empties the version and names it "KRT" (ADKrt) or "ZELMORANTIQUE"; with AInitialiserDate,
  // the start date becomes the default first day of the school year for today; the domain is
  // emptied.
  static void InitialiserVersionImport(bool AInitialiserDate, bool ADKrt);
  static void SetVersionLue(const TypeVersion& AVersion);
  // The whole-day part (fraction truncated).
  static void SetDateDebutImport(TDateTime ADateDebut);
  static void SetDomaineImport(const TypeDomaine& ADomaine);
  static TypeDomaine DomaineImportDesCours();
  static TDateTime DateDebutImportDesCours();
  // "dd/mm/yyyy".
  static String DateDebutImportDesCoursEnChaine();

  // The version's name holds "KRT", "ZELMORANTIQUE" (case counts).
  static bool LesDonneesExternesProviennentDKRT();
  static bool LesDonneesExternesProviennentDZELMORANTIQUE();
  static bool LesDonneesExternesProviennentAuMoinsDeKRTAnnee(Cardinal AAnnee);
  static bool LesDonneesExternesProviennentAuMoinsDeZQAnnee(Cardinal AAnnee);
  // KRT data passing 2012, and all data of the planning product.
  static bool NouveauCodageLoginEtMotDePasse();
  static bool NouvelleGestionKRTDImportDesCours();
  static bool NouvelleGestionZQDImportDesCours();

  // The start date truncated to whole days and brought within the current base's school year
  // (its parameters' first and last days); nothing more without a current base.
  static void ValidationDeLaDateDebutImportDesCoursSinonEstReInitialisee();
  // The same within the year APremiereDate..ADerniereDate.
  static void ValidationDeLaDateDebutImportDesCours(TDateTime APremiereDate, TDateTime ADerniereDate);

  // The readers of KRT_CONSTANTE.DBF (each answers false: every record is read).
  // VERPROD, and VERVERS, VERSOUS, VERREAL, VERSSREA (or VERSSRE): each number truncated and
  // kept in one byte; nothing without VERPROD.
  static bool LireVersionProduit(TFichierDBase& ATable);
  // IMPDATE; when that is 0, the last write of the file of the table's name in the exchange
  // folder ARepertoireEchange (a plain name only; 0 when none or without a folder).
  static bool LireDateDebutImport(TFichierDBase& ATable, const String& ARepertoireEchange);
  static bool LireConstantesVersionKrT(TFichierDBase& ATable, const String& ARepertoireEchange);
  static bool LireConstantesVersionZQ(TFichierDBase& ATable, const String& ARepertoireEchange);

  // InitialiserVersionImport(true, ADKrt), then KRT_CONSTANTE.DBF declared alone in a new item
  // table (imports/timetable/exchange/DBase2Veltrac.h, kind I_KRT_Tout) and, when the collection
  // has it, read with the product's reader; the item table is freed after (the fallback date from ARepertoireEchange, the
  // folder the collection was read from). A dBASE error is reported by ASignaler (the message
  // display when none) and ends the reading; any other error goes on to the caller.
  static void RechercheDeLaVersionEtDeLaDateDebutImport(ICollectionFluxImportExport* ACollection, bool ADKrt,
                                                        const String& ARepertoireEchange,
                                                        const TypeSignalementDBase& ASignaler = {});
};

}  // namespace qv
