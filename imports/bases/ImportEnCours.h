// The import or base construction under way. One runs at a time in the server: the operation
// that starts it writes its kind and choices here, and the screens, file lists, table readers,
// the student matcher and the movement imports read them while it runs. Process-wide, read and
// written on the main thread only; nothing else guards against a second import.
#pragma once

#include "core/base/Types.h"
#include "core/objets/Domaine.h"
#include "core/objets/InfoType.h"
#include "core/objets/Version.h"

namespace qv {

class TUtilitaireCorrespondanceEleve;
class TImportConseilsDeClasseKRT;

// The kinds of import or construction (GenreImportEnCours); 0 is none.
inline constexpr Byte cGenreImportAucun = 0;
inline constexpr Byte cGenreImportConstructionGEP = 1;
inline constexpr Byte cGenreImportConstructionKRT = 2;
inline constexpr Byte cGenreImportConstructionZQ = 3;
inline constexpr Byte cGenreImportRecuperationGEP = 4;
inline constexpr Byte cGenreImportRecuperationKRT = 5;
inline constexpr Byte cGenreImportRecuperationZQ = 6;
// The absences of the dBASE files another base of this product exported.
inline constexpr Byte cGenreImportAbsencesDBase = 7;
inline constexpr Byte cGenreImportAbsencesCOBA = 8;
// Meal absences (the files named AES).
inline constexpr Byte cGenreImportAbsencesRepas = 9;
inline constexpr Byte cGenreImportAbsencesGEDEP = 10;
inline constexpr Byte cGenreImportMAJAutoCoursKRT = 11;
inline constexpr Byte cGenreImportMAJAutoCoursZQ = 12;
inline constexpr Byte cGenreImportAbsencesTURBOSELF = 13;
inline constexpr Byte cGenreImportAbsencesCONTROLABSENCE = 14;

// The parts of a timetable-product import.
QV_ENUMERATION(TypeDonneeImportKRT, I_KRT_Cours, I_KRT_Eleve, I_KRT_MAJEleve, I_KRT_Professeur, I_KRT_MAJProfesseur,
               I_KRT_AbsenceRessource, I_KRT_ConseilDeClasse, I_KRT_Tout)
// One byte, bit k for member k.
using TypeSetDonneeImportKRT = TEnsemble<TypeDonneeImportKRT>;

// The kind under way: set to 0 at start-up and by the creation of a new empty base, kept until
// another operation writes it.
extern Byte GenreImportEnCours;
// The data chosen for the import under way.
extern TypeSetDonneeImportKRT DonneesImportSelectionnees;
// The file-finding screen exists; the automatic re-import does nothing meanwhile.
extern bool FicheImportOuverte;
// The student matcher of a timetable import's run, for its duration; its caller creates and
// frees it. None outside a run.
extern TUtilitaireCorrespondanceEleve* UtilitaireCorrespondanceEleveEnCours;
// The class-council importer of a timetable import's run, or none; the council readers drop
// their records when there is none.
extern TImportConseilsDeClasseKRT* ImportConseilsDeClasseEnCours;

// The export of the timetable product looked at last (imports/timetable/exchange's
// TGestionVersionImportDonneesExternes writes them): the exporting product's version with its
// name, the first day from which its courses are imported (whole days) and the weeks concerned.
// Empty at start-up; nothing clears them at the end of an import.
extern TypeVersion VersionImportKrT;
extern TDateTime DateDebutImportKrT;
extern TypeDomaine DomaineImportKrT;

}  // namespace qv
