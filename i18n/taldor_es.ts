<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es" sourcelanguage="en">
<context>
    <name>Accepted values</name>
    <message>
        <source>any positive number</source>
        <translation>cualquier número positivo</translation>
    </message>
    <message>
        <source>more than %1</source>
        <translation>más de %1</translation>
    </message>
    <message>
        <source>at least %1</source>
        <translation>al menos %1</translation>
    </message>
    <message>
        <source>less than %1</source>
        <translation>menos de %1</translation>
    </message>
    <message>
        <source>at most %1</source>
        <translation>como máximo %1</translation>
    </message>
    <message>
        <source>%1 and %2</source>
        <translation>%1 y %2</translation>
    </message>
    <message>
        <source>any number</source>
        <translation>cualquier número</translation>
    </message>
    <message>
        <source>%1, other than %2</source>
        <translation>%1, salvo %2</translation>
    </message>
    <message>
        <source>a whole number of at least %1</source>
        <translation>un número entero de al menos %1</translation>
    </message>
    <message>
        <source>%1, or empty</source>
        <translation>%1, o vacío</translation>
    </message>
</context>
<context>
    <name>Box help</name>
    <message>
        <source>Density of the water</source>
        <translation>Densidad del agua</translation>
    </message>
    <message>
        <source>Temperature of the water, which sets its viscosity</source>
        <translation>Temperatura del agua, que fija su viscosidad</translation>
    </message>
    <message>
        <source>Density of the sediment grains</source>
        <translation>Densidad de los granos del sedimento</translation>
    </message>
    <message>
        <source>Median grain diameter of the bed sediment</source>
        <translation>Diámetro mediano del grano del sedimento del lecho</translation>
    </message>
    <message>
        <source>Acceleration of gravity</source>
        <translation>Aceleración de la gravedad</translation>
    </message>
    <message>
        <source>Discharge of the river</source>
        <translation>Caudal del río</translation>
    </message>
    <message>
        <source>Width of the river between its banks</source>
        <translation>Ancho del río entre sus márgenes</translation>
    </message>
    <message>
        <source>Manning&apos;s roughness coefficient of the river bed</source>
        <translation>Coeficiente de rugosidad de Manning del lecho del río</translation>
    </message>
    <message>
        <source>Equivalent roughness height of the river bed</source>
        <translation>Altura de rugosidad equivalente del lecho del río</translation>
    </message>
    <message>
        <source>Water depth of the flow at the structure</source>
        <translation>Tirante del flujo en la estructura</translation>
    </message>
    <message>
        <source>Height of the drop of the bed at the structure</source>
        <translation>Altura del salto del lecho en la estructura</translation>
    </message>
    <message>
        <source>Length of the bed protection beyond the structure</source>
        <translation>Longitud de la protección del lecho más allá de la estructura</translation>
    </message>
    <message>
        <source>Height of the opening under the structure</source>
        <translation>Altura de la abertura bajo la estructura</translation>
    </message>
    <message>
        <source>Extension of the structure along the flow</source>
        <translation>Extensión de la estructura a lo largo del flujo</translation>
    </message>
    <message>
        <source>Reach of the structure into the river, from the bank</source>
        <translation>Alcance de la estructura dentro del río, desde la margen</translation>
    </message>
    <message>
        <source>Width of the pier across the flow</source>
        <translation>Ancho de la pila transversal al flujo</translation>
    </message>
    <message>
        <source>Length of the pier along the flow</source>
        <translation>Longitud de la pila a lo largo del flujo</translation>
    </message>
    <message>
        <source>Diameter of each pipe opening</source>
        <translation>Diámetro de cada abertura de tubo</translation>
    </message>
    <message>
        <source>Number of pipe openings</source>
        <translation>Número de aberturas de tubo</translation>
    </message>
    <message>
        <source>Porosity of the bed sediment</source>
        <translation>Porosidad del sedimento del lecho</translation>
    </message>
    <message>
        <source>Manning&apos;s roughness coefficient of the bed protection</source>
        <translation>Coeficiente de rugosidad de Manning de la protección del lecho</translation>
    </message>
    <message>
        <source>Grain diameter than which 90% of the sediment is finer</source>
        <translation>Diámetro de grano del cual el 90% del sedimento es más fino</translation>
    </message>
    <message>
        <source>Angle of repose of the bed sediment</source>
        <translation>Ángulo de reposo del sedimento del lecho</translation>
    </message>
    <message>
        <source>Head upstream above the water level downstream</source>
        <translation>Carga aguas arriba sobre el nivel del agua aguas abajo</translation>
    </message>
    <message>
        <source>Angle of the jet with the free surface</source>
        <translation>Ángulo del chorro con la superficie libre</translation>
    </message>
    <message>
        <source>Grain diameter than which 84% of the sediment is finer</source>
        <translation>Diámetro de grano del cual el 84% del sedimento es más fino</translation>
    </message>
    <message>
        <source>Correction for the form of the pier&apos;s cross-section</source>
        <translation>Corrección por la forma de la sección transversal de la pila</translation>
    </message>
    <message>
        <source>Correction for a group of two piles</source>
        <translation>Corrección por un grupo de dos pilotes</translation>
    </message>
    <message>
        <source>Angle between the flow and the pier&apos;s length</source>
        <translation>Ángulo entre el flujo y el largo de la pila</translation>
    </message>
    <message>
        <source>Correction for the position of the structure in a bend</source>
        <translation>Corrección por la posición de la estructura en una curva</translation>
    </message>
    <message>
        <source>Correction for the angle of attack of the flow</source>
        <translation>Corrección por el ángulo de ataque del flujo</translation>
    </message>
    <message>
        <source>Correction for a permeable structure</source>
        <translation>Corrección por una estructura permeable</translation>
    </message>
    <message>
        <source>Correction for the form of the structure</source>
        <translation>Corrección por la forma de la estructura</translation>
    </message>
    <message>
        <source>Correction for the form of the spur dike&apos;s head</source>
        <translation>Corrección por la forma de la cabeza del espigón</translation>
    </message>
    <message>
        <source>%1 — used by %2</source>
        <translation>%1 — usado por %2</translation>
    </message>
    <message>
        <source>Unit %1; accepts %2</source>
        <translation>Unidad %1; acepta %2</translation>
    </message>
</context>
<context>
    <name>CalculationKeeper</name>
    <message>
        <source>Calculation for a specific problem</source>
        <translation>Cálculo para un problema específico</translation>
    </message>
    <message>
        <source>The calculation &quot;%1&quot; cannot be opened: %2</source>
        <translation>No se puede abrir el cálculo &quot;%1&quot;: %2</translation>
    </message>
    <message>
        <source>No library of calculations is in use: the calculation cannot be saved. Export it to a file instead.</source>
        <translation>No hay ninguna biblioteca de cálculos en uso: el cálculo no se puede guardar. Expórtelo a un archivo.</translation>
    </message>
    <message>
        <source>Save calculation</source>
        <translation>Guardar cálculo</translation>
    </message>
    <message>
        <source>Name of the calculation:</source>
        <translation>Nombre del cálculo:</translation>
    </message>
    <message>
        <source>Export calculation</source>
        <translation>Exportar cálculo</translation>
    </message>
    <message>
        <source>taldor cases (*.taldor.json)</source>
        <translation>casos de taldor (*.taldor.json)</translation>
    </message>
    <message>
        <source>The calculation could not be exported to %1: %2</source>
        <translation>No se pudo exportar el cálculo a %1: %2</translation>
    </message>
    <message>
        <source>Import calculation</source>
        <translation>Importar cálculo</translation>
    </message>
    <message>
        <source>All files (*)</source>
        <translation>Todos los archivos (*)</translation>
    </message>
    <message>
        <source>this calculation</source>
        <translation>este cálculo</translation>
    </message>
    <message>
        <source>the calculation &quot;%1&quot;</source>
        <translation>el cálculo &quot;%1&quot;</translation>
    </message>
    <message>
        <source>Save the changes to %1 in the library?</source>
        <translation>¿Guardar en la biblioteca los cambios de %1?</translation>
    </message>
    <message>
        <source>The calculation cannot be saved: %1

Export it to a case file instead?</source>
        <translation>El cálculo no se puede guardar: %1

¿Exportarlo a un archivo de caso en su lugar?</translation>
    </message>
    <message>
        <source>The calculation could not be saved in the library %1: %2. The library keeps its earlier content; this window keeps the calculation, not saved.</source>
        <translation>El cálculo no se pudo guardar en la biblioteca %1: %2. La biblioteca conserva su contenido anterior; esta ventana conserva el cálculo, sin guardar.</translation>
    </message>
    <message>
        <source>someone else</source>
        <translation>otra persona</translation>
    </message>
    <message>
        <source>The calculation &quot;%1&quot; was saved by %2 on %3, after this window opened it. Saving now would undo that save.</source>
        <translation>El cálculo &quot;%1&quot; fue guardado por %2 el %3, después de que esta ventana lo abriera. Guardar ahora desharía ese guardado.</translation>
    </message>
    <message>
        <source>Overwrite it with this window&apos;s calculation, save this window&apos;s calculation as a new one, or cancel and keep both as they are?</source>
        <translation>¿Sobrescribirlo con el cálculo de esta ventana, guardar el cálculo de esta ventana como uno nuevo, o cancelar y dejar ambos como están?</translation>
    </message>
    <message>
        <source>&amp;Overwrite</source>
        <translation>&amp;Sobrescribir</translation>
    </message>
    <message>
        <source>Save as &amp;new</source>
        <translation>Guardar como &amp;nuevo</translation>
    </message>
    <message>
        <source>The calculation &quot;%1&quot; is no longer in the library %2: someone deleted it after this window opened it. Save this window&apos;s calculation as a new one?</source>
        <translation>El cálculo &quot;%1&quot; ya no está en la biblioteca %2: alguien lo borró después de que esta ventana lo abriera. ¿Guardar el cálculo de esta ventana como uno nuevo?</translation>
    </message>
</context>
<context>
    <name>Case file</name>
    <message>
        <source>not valid JSON: %1</source>
        <translation>JSON no válido: %1</translation>
    </message>
    <message>
        <source>not valid JSON here: objects and arrays nested more than %1 deep</source>
        <translation>JSON no válido aquí: objetos y arreglos anidados a más de %1 niveles</translation>
    </message>
    <message>
        <source>&quot;%1&quot; must be an object</source>
        <translation>&quot;%1&quot; debe ser un objeto</translation>
    </message>
    <message>
        <source>unknown key &quot;%1&quot; in &quot;%2&quot;</source>
        <translation>clave desconocida &quot;%1&quot; en &quot;%2&quot;</translation>
    </message>
    <message>
        <source>&quot;%1&quot;: &quot;%2&quot; must be a string</source>
        <translation>&quot;%1&quot;: &quot;%2&quot; debe ser un texto</translation>
    </message>
    <message>
        <source>&quot;study&quot; must be an object</source>
        <translation>&quot;study&quot; debe ser un objeto</translation>
    </message>
    <message>
        <source>unknown box &quot;%1&quot; in &quot;sweep&quot;</source>
        <translation>casilla desconocida &quot;%1&quot; en &quot;sweep&quot;</translation>
    </message>
    <message>
        <source>&quot;montecarlo&quot; must be an object</source>
        <translation>&quot;montecarlo&quot; debe ser un objeto</translation>
    </message>
    <message>
        <source>&quot;montecarlo&quot;: &quot;%1&quot; must be a string</source>
        <translation>&quot;montecarlo&quot;: &quot;%1&quot; debe ser un texto</translation>
    </message>
    <message>
        <source>unknown key &quot;%1&quot; in &quot;montecarlo&quot;</source>
        <translation>clave desconocida &quot;%1&quot; en &quot;montecarlo&quot;</translation>
    </message>
    <message>
        <source>&quot;inputs&quot; must be an object</source>
        <translation>&quot;inputs&quot; debe ser un objeto</translation>
    </message>
    <message>
        <source>unknown box &quot;%1&quot; in &quot;inputs&quot;</source>
        <translation>casilla desconocida &quot;%1&quot; en &quot;inputs&quot;</translation>
    </message>
    <message>
        <source>&quot;%1&quot;: the distribution must be fixed, normal, lognormal or uniform</source>
        <translation>&quot;%1&quot;: la distribución debe ser fixed, normal, lognormal o uniform</translation>
    </message>
    <message>
        <source>unknown key &quot;%1&quot; in &quot;study&quot; (expected sweep, tornado, montecarlo)</source>
        <translation>clave desconocida &quot;%1&quot; en &quot;study&quot; (se esperaba sweep, tornado, montecarlo)</translation>
    </message>
    <message>
        <source>&quot;format&quot; must be a whole number of at least 1</source>
        <translation>&quot;format&quot; debe ser un número entero de al menos 1</translation>
    </message>
    <message>
        <source>the case is of format %1, newer than this version of taldor reads (format %2)</source>
        <translation>el caso es del formato %1, más reciente que el que lee esta versión de taldor (formato %2)</translation>
    </message>
    <message>
        <source>a line must hold a JSON object</source>
        <translation>una línea debe contener un objeto JSON</translation>
    </message>
    <message>
        <source>unknown key &quot;%1&quot; (expected phenomenon, obstacle, jet, roughness, boxes)</source>
        <translation>clave desconocida &quot;%1&quot; (se esperaba phenomenon, obstacle, jet, roughness, boxes)</translation>
    </message>
    <message>
        <source>missing &quot;phenomenon&quot; (0, 1 or 2)</source>
        <translation>falta &quot;phenomenon&quot; (0, 1 o 2)</translation>
    </message>
    <message>
        <source>&quot;phenomenon&quot; must be the integer 0, 1 or 2</source>
        <translation>&quot;phenomenon&quot; debe ser el entero 0, 1 o 2</translation>
    </message>
    <message>
        <source>missing &quot;obstacle&quot; (0 or 1)</source>
        <translation>falta &quot;obstacle&quot; (0 o 1)</translation>
    </message>
    <message>
        <source>&quot;obstacle&quot; must be the integer 0 or 1</source>
        <translation>&quot;obstacle&quot; debe ser el entero 0 o 1</translation>
    </message>
    <message>
        <source>&quot;jet&quot; must be the integer 0 or 1</source>
        <translation>&quot;jet&quot; debe ser el entero 0 o 1</translation>
    </message>
    <message>
        <source>&quot;roughness&quot; must be &quot;manning&quot; or &quot;height&quot;</source>
        <translation>&quot;roughness&quot; debe ser &quot;manning&quot; o &quot;height&quot;</translation>
    </message>
    <message>
        <source>&quot;boxes&quot; must be an object from box name to text</source>
        <translation>&quot;boxes&quot; debe ser un objeto de nombre de casilla a texto</translation>
    </message>
    <message>
        <source>unknown box &quot;%1&quot;</source>
        <translation>casilla desconocida &quot;%1&quot;</translation>
    </message>
    <message>
        <source>the text of box &quot;%1&quot; must be a string</source>
        <translation>el texto de la casilla &quot;%1&quot; debe ser un texto</translation>
    </message>
    <message>
        <source>&quot;%1&quot; must be a string</source>
        <translation>&quot;%1&quot; debe ser un texto</translation>
    </message>
    <message>
        <source>could not answer the line: %1</source>
        <translation>no se pudo responder la línea: %1</translation>
    </message>
    <message>
        <source>&quot;report&quot; must be an object</source>
        <translation>&quot;report&quot; debe ser un objeto</translation>
    </message>
    <message>
        <source>unknown key &quot;%1&quot; in &quot;report&quot; (expected project, structure, engineer, checker)</source>
        <translation>clave desconocida &quot;%1&quot; en &quot;report&quot; (se esperaba project, structure, engineer, checker)</translation>
    </message>
    <message>
        <source>&quot;report&quot; &quot;%1&quot; must be a string</source>
        <translation>&quot;report&quot; &quot;%1&quot; debe ser un texto</translation>
    </message>
    <message>
        <source>&quot;units&quot; must be %1</source>
        <translation>&quot;units&quot; debe ser %1</translation>
    </message>
</context>
<context>
    <name>CaseLibrary</name>
    <message>
        <source>it is not a connection URI</source>
        <translation>no es un URI de conexión</translation>
    </message>
    <message>
        <source>it holds a password, which the program neither takes nor keeps: put it in the file ~/.pgpass (or the connection service file) and leave it out of the address</source>
        <translation>contiene una contraseña, que el programa no acepta ni guarda: póngala en el archivo ~/.pgpass (o en el archivo de servicios de conexión) y quítela de la dirección</translation>
    </message>
    <message>
        <source>its setting %1 holds a &apos;;&apos;, which cannot be passed on</source>
        <translation>su parámetro %1 contiene un &apos;;&apos;, que no se puede transmitir</translation>
    </message>
    <message>
        <source>the server of service %1</source>
        <translation>el servidor del servicio %1</translation>
    </message>
    <message>
        <source>the local server</source>
        <translation>el servidor local</translation>
    </message>
    <message>
        <source>%1 on %2</source>
        <translation>%1 en %2</translation>
    </message>
    <message>
        <source>the default database</source>
        <translation>la base de datos predeterminada</translation>
    </message>
    <message>
        <source>The team library %1 cannot be used: %2. The program goes on without it and does not write to it.</source>
        <translation>No se puede usar la biblioteca de equipo %1: %2. El programa continúa sin ella y no escribe en ella.</translation>
    </message>
    <message>
        <source>The library %1 cannot be used: %2. The program goes on without it and does not write to it.</source>
        <translation>No se puede usar la biblioteca %1: %2. El programa continúa sin ella y no escribe en ella.</translation>
    </message>
    <message>
        <source>The library %1 is in a folder or a file you cannot write: it is opened read-only. Its calculations can be viewed and exported, but not saved in it.</source>
        <translation>La biblioteca %1 está en una carpeta o un archivo en que usted no puede escribir: se abre solo para lectura. Sus cálculos se pueden ver y exportar, pero no guardar en ella.</translation>
    </message>
    <message>
        <source>it is empty</source>
        <translation>está vacía</translation>
    </message>
    <message>
        <source>there is no such file</source>
        <translation>el archivo no existe</translation>
    </message>
    <message>
        <source>The library %1 is a folder, not a file. The program goes on without a library.</source>
        <translation>La biblioteca %1 es una carpeta, no un archivo. El programa continúa sin biblioteca.</translation>
    </message>
    <message>
        <source>The library %1 cannot be created: its folder cannot be made. The program goes on without a library.</source>
        <translation>No se puede crear la biblioteca %1: no se puede crear su carpeta. El programa continúa sin biblioteca.</translation>
    </message>
    <message>
        <source>it is damaged or is not a library of calculations (%1)</source>
        <translation>está dañada o no es una biblioteca de cálculos (%1)</translation>
    </message>
    <message>
        <source>it is an SQLite database of another program</source>
        <translation>es una base de datos SQLite de otro programa</translation>
    </message>
    <message>
        <source>its table of calculations is missing</source>
        <translation>le falta la tabla de cálculos</translation>
    </message>
    <message>
        <source>its schema version cannot be read (%1)</source>
        <translation>no se puede leer la versión de su esquema (%1)</translation>
    </message>
    <message>
        <source>the file is damaged (%1)</source>
        <translation>el archivo está dañado (%1)</translation>
    </message>
    <message>
        <source>The library %1 was written by a newer version of taldor: it is opened read-only, and calculations cannot be saved in it.</source>
        <translation>La biblioteca %1 fue escrita por una versión más reciente de taldor: se abre solo para lectura y no se pueden guardar cálculos en ella.</translation>
    </message>
    <message>
        <source>the PostgreSQL driver of Qt is not installed (Debian package libqt6sql6-psql)</source>
        <translation>el controlador PostgreSQL de Qt no está instalado (paquete Debian libqt6sql6-psql)</translation>
    </message>
    <message>
        <source>the server cannot be reached again (%1)</source>
        <translation>no se puede volver a conectar con el servidor (%1)</translation>
    </message>
    <message>
        <source>The team library %1 cannot be used: %2. The program goes on without it.</source>
        <translation>No se puede usar la biblioteca de equipo %1: %2. El programa continúa sin ella.</translation>
    </message>
    <message>
        <source> The password is read from ~/.pgpass, the connection service file or the variable PGPASSWORD; the program keeps none.</source>
        <translation> La contraseña se lee de ~/.pgpass, del archivo de servicios de conexión o de la variable PGPASSWORD; el programa no guarda ninguna.</translation>
    </message>
    <message>
        <source>The team library %1 cannot be opened: %2.%3 The program goes on without it and has written nothing.</source>
        <translation>No se puede abrir la biblioteca de equipo %1: %2.%3 El programa continúa sin ella y no ha escrito nada.</translation>
    </message>
    <message>
        <source>the database holds no calculations</source>
        <translation>la base de datos no contiene cálculos</translation>
    </message>
    <message>
        <source>the database is empty, and the server is a standby that takes no writes</source>
        <translation>la base de datos está vacía y el servidor es de reserva y no admite escrituras</translation>
    </message>
    <message>
        <source>the database holds another program&apos;s tables</source>
        <translation>la base de datos contiene tablas de otro programa</translation>
    </message>
    <message>
        <source>its schema version is missing (%1)</source>
        <translation>falta la versión de su esquema (%1)</translation>
    </message>
    <message>
        <source>its tables are of an older version of taldor (schema %1; this program needs %2): the database&apos;s administrator brings them up to date</source>
        <translation>sus tablas son de una versión anterior de taldor (esquema %1; este programa necesita %2): el administrador de la base de datos debe actualizarlas</translation>
    </message>
    <message>
        <source>The team library %1 was written by a newer version of taldor: it is opened read-only, and calculations cannot be saved in it.</source>
        <translation>La biblioteca de equipo %1 fue escrita por una versión más reciente de taldor: se abre solo para lectura y no se pueden guardar cálculos en ella.</translation>
    </message>
    <message>
        <source>The team library %1 is opened read-only: the database user %2 may read its calculations but not save them.</source>
        <translation>La biblioteca de equipo %1 se abre solo para lectura: el usuario de base de datos %2 puede leer sus cálculos pero no guardarlos.</translation>
    </message>
    <message>
        <source>The team library %1 is opened read-only: the server is a standby that takes no writes. Name the primary server first in the address, or add target_session_attrs=read-write to it.</source>
        <translation>La biblioteca de equipo %1 se abre solo para lectura: el servidor es de reserva y no admite escrituras. Nombre primero el servidor principal en la dirección, o agréguele target_session_attrs=read-write.</translation>
    </message>
    <message>
        <source>its tables cannot be created (%1)</source>
        <translation>no se pueden crear sus tablas (%1)</translation>
    </message>
    <message>
        <source>its schema cannot be brought up to date (%1)</source>
        <translation>no se puede actualizar su esquema (%1)</translation>
    </message>
    <message>
        <source>the connection to the server of the team library %1 was lost (%2); the next operation connects again</source>
        <translation>se perdió la conexión con el servidor de la biblioteca de equipo %1 (%2); la próxima operación vuelve a conectar</translation>
    </message>
    <message>
        <source>the calculation is no longer in the library</source>
        <translation>el cálculo ya no está en la biblioteca</translation>
    </message>
    <message>
        <source>the calculation %1 is no longer in the library</source>
        <translation>el cálculo %1 ya no está en la biblioteca</translation>
    </message>
    <message>
        <source>the new row&apos;s number was not returned (%1)</source>
        <translation>no se devolvió el número de la fila nueva (%1)</translation>
    </message>
    <message>
        <source>the calculation &quot;%1&quot; could not be written (%2)</source>
        <translation>no se pudo escribir el cálculo &quot;%1&quot; (%2)</translation>
    </message>
    <message>
        <source>%1 saved the calculation at %2 (UTC), after it was read here</source>
        <translation>%1 guardó el cálculo a las %2 (UTC), después de que se leyera aquí</translation>
    </message>
    <message>
        <source>someone else</source>
        <translation>otra persona</translation>
    </message>
    <message>
        <source>the crossing is not valid JSON</source>
        <translation>el cruce no es un JSON válido</translation>
    </message>
</context>
<context>
    <name>ChartImage</name>
    <message>
        <source>Save image</source>
        <translation>Guardar imagen</translation>
    </message>
    <message>
        <source>PNG image (*.png);;SVG drawing (*.svg)</source>
        <translation>Imagen PNG (*.png);;Dibujo SVG (*.svg)</translation>
    </message>
</context>
<context>
    <name>CommandLine</name>
    <message>
        <source>Show this help and exit.</source>
        <translation>Muestra esta ayuda y termina.</translation>
    </message>
    <message>
        <source>Show the program&apos;s version and exit.</source>
        <translation>Muestra la versión del programa y termina.</translation>
    </message>
    <message>
        <source>The library of saved calculations: a file, or a team library&apos;s address postgresql://HOST/DATABASE (default: the one named by TALDOR_LIBRARY, else taldor.sqlite in the user&apos;s data folder).</source>
        <translation>La biblioteca de cálculos guardados: un archivo, o la dirección de una biblioteca de equipo postgresql://HOST/DATABASE (por omisión: la que indica TALDOR_LIBRARY, si no taldor.sqlite en la carpeta de datos del usuario).</translation>
    </message>
    <message>
        <source>Copy every calculation of the library file FILE into the library, print how many, and exit.</source>
        <translation>Copia todos los cálculos del archivo de biblioteca FILE en la biblioteca, escribe cuántos y termina.</translation>
    </message>
    <message>
        <source>Copy the library&apos;s calculations (those of --ids, else all) into the library file FILE, made when missing, print how many, and exit.</source>
        <translation>Copia los cálculos de la biblioteca (los de --ids, si no todos) en el archivo de biblioteca FILE, que se crea si falta, escribe cuántos y termina.</translation>
    </message>
    <message>
        <source>The calculations --export-library copies, by number: N,N,...</source>
        <translation>Los cálculos que copia --export-library, por número: N,N,...</translation>
    </message>
    <message>
        <source>Estimates the equilibrium maximum depth of local scour at hydraulic structures in water currents.</source>
        <translation>Estima la profundidad máxima de equilibrio de la erosión local en estructuras hidráulicas en corrientes de agua.</translation>
    </message>
    <message>
        <source>A case file (NAME.taldor.json) to open.</source>
        <translation>Un archivo de caso (NOMBRE.taldor.json) para abrir.</translation>
    </message>
    <message>
        <source>Unexpected argument &apos;%1&apos;.</source>
        <translation>Argumento inesperado &apos;%1&apos;.</translation>
    </message>
    <message>
        <source>--import-library and --export-library cannot be given together.</source>
        <translation>--import-library y --export-library no se pueden dar juntas.</translation>
    </message>
    <message>
        <source>--ids goes with --export-library.</source>
        <translation>--ids va con --export-library.</translation>
    </message>
    <message>
        <source>--ids takes calculation numbers such as 3,17,42, not &apos;%1&apos;.</source>
        <translation>--ids recibe números de cálculo como 3,17,42, no &apos;%1&apos;.</translation>
    </message>
</context>
<context>
    <name>Crossing</name>
    <message>
        <source>pier %1</source>
        <translation>pila %1</translation>
    </message>
    <message>
        <source>abutment %1</source>
        <translation>estribo %1</translation>
    </message>
    <message>
        <source>event %1</source>
        <translation>evento %1</translation>
    </message>
    <message>
        <source>Crossing</source>
        <translation>Cruce</translation>
    </message>
    <message>
        <source>Section</source>
        <translation>Sección</translation>
    </message>
    <message>
        <source>Section point %1</source>
        <translation>Punto %1 de la sección</translation>
    </message>
    <message>
        <source>, contraction</source>
        <translation>, contracción</translation>
    </message>
    <message>
        <source>%1: &quot;%2&quot; is missing.</source>
        <translation>%1: falta &quot;%2&quot;.</translation>
    </message>
    <message>
        <source>%1: &quot;%2&quot; must be a finite number (it is %3).</source>
        <translation>%1: &quot;%2&quot; debe ser un número finito (es %3).</translation>
    </message>
    <message>
        <source>%1: &quot;%2&quot; must be more than 0 (it is %3).</source>
        <translation>%1: &quot;%2&quot; debe ser mayor que 0 (es %3).</translation>
    </message>
    <message>
        <source>%1: &quot;%2&quot; is missing; %3 needs it.</source>
        <translation>%1: falta &quot;%2&quot;; %3 lo necesita.</translation>
    </message>
    <message>
        <source>%1: &quot;%2&quot; must be from 0 to 100 °C (it is %3).</source>
        <translation>%1: &quot;%2&quot; debe estar entre 0 y 100 °C (es %3).</translation>
    </message>
    <message>
        <source>%1: &quot;sediment_density&quot; (%2) must be more than &quot;water_density&quot; (%3).</source>
        <translation>%1: &quot;sediment_density&quot; (%2) debe ser mayor que &quot;water_density&quot; (%3).</translation>
    </message>
    <message>
        <source>%1: &quot;%2&quot; must be at least 0 (it is %3).</source>
        <translation>%1: &quot;%2&quot; debe ser al menos 0 (es %3).</translation>
    </message>
    <message>
        <source>%1: &quot;section&quot; needs at least two points (it has %2).</source>
        <translation>%1: &quot;section&quot; necesita al menos dos puntos (tiene %2).</translation>
    </message>
    <message>
        <source>%1: &quot;station&quot; %2 must be more than the station of the point before, %3.</source>
        <translation>%1: &quot;station&quot; %2 debe ser mayor que la abscisa del punto anterior, %3.</translation>
    </message>
    <message>
        <source>%1: &quot;name&quot; is empty.</source>
        <translation>%1: &quot;name&quot; está vacío.</translation>
    </message>
    <message>
        <source>the angle-of-attack factor K2</source>
        <translation>el factor de ángulo de ataque K2</translation>
    </message>
    <message>
        <source>%1: &quot;L&quot; (%2) must be at least &quot;a&quot; (%3).</source>
        <translation>%1: &quot;L&quot; (%2) debe ser al menos &quot;a&quot; (%3).</translation>
    </message>
    <message>
        <source>%1: &quot;angle&quot; must be from 0 to 90° (it is %2).</source>
        <translation>%1: &quot;angle&quot; debe estar entre 0 y 90° (es %2).</translation>
    </message>
    <message>
        <source>%1: &quot;angle&quot; must be more than 0 and less than 180° (it is %2).</source>
        <translation>%1: &quot;angle&quot; debe ser mayor que 0 y menor que 180° (es %2).</translation>
    </message>
    <message>
        <source>%1: &quot;name&quot; is already that of %2.</source>
        <translation>%1: &quot;name&quot; ya es el de %2.</translation>
    </message>
    <message>
        <source>%1: &quot;station&quot; %2 is outside the section (%3 to %4).</source>
        <translation>%1: &quot;station&quot; %2 está fuera de la sección (%3 a %4).</translation>
    </message>
    <message>
        <source>%1: &quot;station&quot; %2 is already that of %3.</source>
        <translation>%1: &quot;station&quot; %2 ya es la de %3.</translation>
    </message>
    <message>
        <source>%1: &quot;S1&quot; is missing; the live-bed equation, as chosen, needs it.</source>
        <translation>%1: falta &quot;S1&quot;; la ecuación de lecho móvil, elegida, lo necesita.</translation>
    </message>
    <message>
        <source>%1: &quot;S1&quot; is missing; the live-bed equation needs it, as V1 = %2 m/s exceeds Vc = %3 m/s.</source>
        <translation>%1: falta &quot;S1&quot;; la ecuación de lecho móvil lo necesita, pues V1 = %2 m/s supera Vc = %3 m/s.</translation>
    </message>
    <message>
        <source>%1: &quot;%2&quot; names %3, which is not %4 of the crossing.</source>
        <translation>%1: &quot;%2&quot; nombra %3, que no es %4 del cruce.</translation>
    </message>
    <message>
        <source>%1: &quot;%2&quot; gives %3 twice.</source>
        <translation>%1: &quot;%2&quot; da %3 dos veces.</translation>
    </message>
    <message>
        <source>%1: &quot;%2&quot; has no data for %3.</source>
        <translation>%1: &quot;%2&quot; no tiene datos de %3.</translation>
    </message>
    <message>
        <source>%1: &quot;events&quot; needs at least one flood event.</source>
        <translation>%1: &quot;events&quot; necesita al menos un evento de crecida.</translation>
    </message>
    <message>
        <source>%1: &quot;name&quot; is already that of event %2.</source>
        <translation>%1: &quot;name&quot; ya es el del evento %2.</translation>
    </message>
    <message>
        <source>%1: &quot;contraction&quot; is missing, and %2 adds the contraction scour.</source>
        <translation>%1: falta &quot;contraction&quot;, y %2 suma la socavación por contracción.</translation>
    </message>
    <message>
        <source>a pier</source>
        <translation>una pila</translation>
    </message>
    <message>
        <source>an abutment</source>
        <translation>un estribo</translation>
    </message>
    <message>
        <source>the choice of the equation</source>
        <translation>la elección de la ecuación</translation>
    </message>
    <message>
        <source>the HIRE equation</source>
        <translation>la ecuación HIRE</translation>
    </message>
    <message>
        <source>the Froehlich equation</source>
        <translation>la ecuación de Froehlich</translation>
    </message>
    <message>
        <source>division by zero</source>
        <translation>división por cero</translation>
    </message>
    <message>
        <source>a number too large (overflow)</source>
        <translation>un número demasiado grande (desbordamiento)</translation>
    </message>
    <message>
        <source>an invalid operation</source>
        <translation>una operación no válida</translation>
    </message>
    <message>
        <source>live bed: the approach velocity V1 = %1 m/s exceeds the critical velocity Vc = %2 m/s</source>
        <translation>lecho móvil: la velocidad de aproximación V1 = %1 m/s supera la velocidad crítica Vc = %2 m/s</translation>
    </message>
    <message>
        <source>clear water: the approach velocity V1 = %1 m/s does not exceed the critical velocity Vc = %2 m/s</source>
        <translation>agua clara: la velocidad de aproximación V1 = %1 m/s no supera la velocidad crítica Vc = %2 m/s</translation>
    </message>
    <message>
        <source>live bed, as chosen (V1 = %1 m/s, Vc = %2 m/s)</source>
        <translation>lecho móvil, elegido (V1 = %1 m/s, Vc = %2 m/s)</translation>
    </message>
    <message>
        <source>clear water, as chosen (V1 = %1 m/s, Vc = %2 m/s)</source>
        <translation>agua clara, elegida (V1 = %1 m/s, Vc = %2 m/s)</translation>
    </message>
    <message>
        <source>k1 = %2: V*/ω = %1 is below 0.50 (mostly contact bed material discharge)</source>
        <translation>k1 = %2: V*/ω = %1 es menor que 0.50 (material del lecho transportado sobre todo por contacto)</translation>
    </message>
    <message>
        <source>k1 = %2: V*/ω = %1 is from 0.50 to 2.0 (some suspended bed material discharge)</source>
        <translation>k1 = %2: V*/ω = %1 está entre 0.50 y 2.0 (parte del material del lecho en suspensión)</translation>
    </message>
    <message>
        <source>k1 = %2: V*/ω = %1 is above 2.0 (mostly suspended bed material discharge)</source>
        <translation>k1 = %2: V*/ω = %1 es mayor que 2.0 (material del lecho sobre todo en suspensión)</translation>
    </message>
    <message>
        <source>y2 - y0 = %1 m is negative (y2 = %2 m, y0 = %3 m): contraction scour taken as 0</source>
        <translation>y2 - y0 = %1 m es negativo (y2 = %2 m, y0 = %3 m): socavación por contracción tomada como 0</translation>
    </message>
    <message>
        <source>no contraction data: no contraction scour (no element adds it)</source>
        <translation>sin datos de contracción: sin socavación por contracción (ningún elemento la suma)</translation>
    </message>
    <message>
        <source>K1 taken as 1.0 instead of %1: the angle of attack %2° exceeds 5°</source>
        <translation>K1 tomado como 1.0 en lugar de %1: el ángulo de ataque %2° supera 5°</translation>
    </message>
    <message>
        <source>L/a = %1 taken as 12 in K2</source>
        <translation>L/a = %1 tomado como 12 en K2</translation>
    </message>
    <message>
        <source>K2 = 1 for a circular pier (L and the angle not used)</source>
        <translation>K2 = 1 para una pila circular (L y el ángulo no se usan)</translation>
    </message>
    <message>
        <source>wide-pier factor Kw = %1 applied, V1/Vc = %2 below 1: Kw = 2.58 (y1/a)^0.34 Fr^0.65</source>
        <translation>factor de pila ancha Kw = %1 aplicado, V1/Vc = %2 menor que 1: Kw = 2.58 (y1/a)^0.34 Fr^0.65</translation>
    </message>
    <message>
        <source>wide-pier factor Kw = %1 applied, V1/Vc = %2 at least 1: Kw = 1.0 (y1/a)^0.13 Fr^0.25</source>
        <translation>factor de pila ancha Kw = %1 aplicado, V1/Vc = %2 al menos 1: Kw = 1.0 (y1/a)^0.13 Fr^0.25</translation>
    </message>
    <message>
        <source>wide-pier factor not applied: switched off for this pier</source>
        <translation>factor de pila ancha no aplicado: desactivado para esta pila</translation>
    </message>
    <message>
        <source>wide-pier factor not applied: y1/a = %1 is not below 0.8</source>
        <translation>factor de pila ancha no aplicado: y1/a = %1 no es menor que 0.8</translation>
    </message>
    <message>
        <source>wide-pier factor not applied: a/D50 = %1 is not above 50</source>
        <translation>factor de pila ancha no aplicado: a/D50 = %1 no es mayor que 50</translation>
    </message>
    <message>
        <source>wide-pier factor not applied: Fr = %1 is not below 1</source>
        <translation>factor de pila ancha no aplicado: Fr = %1 no es menor que 1</translation>
    </message>
    <message>
        <source>ys = %1 m capped at 2.4 a = %2 m (Fr at most 0.8)</source>
        <translation>ys = %1 m limitada a 2.4 a = %2 m (Fr hasta 0.8)</translation>
    </message>
    <message>
        <source>ys = %1 m capped at 3.0 a = %2 m (Fr above 0.8)</source>
        <translation>ys = %1 m limitada a 3.0 a = %2 m (Fr mayor que 0.8)</translation>
    </message>
    <message>
        <source>HIRE equation: L/y1 = %1 exceeds 25</source>
        <translation>ecuación HIRE: L/y1 = %1 supera 25</translation>
    </message>
    <message>
        <source>Froehlich equation: L/y1 = %1 is at most 25</source>
        <translation>ecuación de Froehlich: L/y1 = %1 no supera 25</translation>
    </message>
    <message>
        <source>HIRE equation, as chosen (L/y1 = %1)</source>
        <translation>ecuación HIRE, elegida (L/y1 = %1)</translation>
    </message>
    <message>
        <source>Froehlich equation, as chosen (L/y1 = %1)</source>
        <translation>ecuación de Froehlich, elegida (L/y1 = %1)</translation>
    </message>
    <message>
        <source>contraction scour of %1 m not added: switched off for this element</source>
        <translation>socavación por contracción de %1 m no sumada: desactivada para este elemento</translation>
    </message>
    <message>
        <source>bed elevation %2 m interpolated from the section at station %1 m</source>
        <translation>cota del lecho %2 m interpolada de la sección en la abscisa %1 m</translation>
    </message>
    <message>
        <source>no foundation elevation: no margin</source>
        <translation>sin cota de cimentación: sin margen</translation>
    </message>
    <message>
        <source>%1 could not be computed: %2</source>
        <translation>no se pudo calcular %1: %2</translation>
    </message>
    <message>
        <source>live-bed contraction scour</source>
        <translation>socavación por contracción en lecho móvil</translation>
    </message>
    <message>
        <source>clear-water contraction scour</source>
        <translation>socavación por contracción en agua clara</translation>
    </message>
    <message>
        <source>HEC-18 pier scour</source>
        <translation>socavación en pilas de HEC-18</translation>
    </message>
    <message>
        <source>HIRE abutment scour</source>
        <translation>socavación en estribos HIRE</translation>
    </message>
    <message>
        <source>Froehlich abutment scour</source>
        <translation>socavación en estribos de Froehlich</translation>
    </message>
    <message>
        <source>live-bed equation forced while V1 = %1 m/s does not exceed Vc = %2 m/s: it is for a bed in motion upstream of the bridge</source>
        <translation>ecuación de lecho móvil impuesta aunque V1 = %1 m/s no supera Vc = %2 m/s: es para un lecho en movimiento aguas arriba del puente</translation>
    </message>
    <message>
        <source>clear-water equation forced while V1 = %1 m/s exceeds Vc = %2 m/s: it is for a bed at rest upstream of the bridge</source>
        <translation>ecuación de agua clara impuesta aunque V1 = %1 m/s supera Vc = %2 m/s: es para un lecho en reposo aguas arriba del puente</translation>
    </message>
    <message>
        <source>K3 = %1 is outside the bed-condition table&apos;s 1.1 to 1.3</source>
        <translation>K3 = %1 está fuera del intervalo 1.1 a 1.3 de la tabla de condición del lecho</translation>
    </message>
    <message>
        <source>HIRE equation used with L/y1 = %1: it is for L/y1 above 25</source>
        <translation>ecuación HIRE usada con L/y1 = %1: es para L/y1 mayor que 25</translation>
    </message>
    <message>
        <source>Froehlich equation used with L/y1 = %1: above 25 the HIRE equation is the one recommended</source>
        <translation>ecuación de Froehlich usada con L/y1 = %1: por encima de 25 la recomendada es la ecuación HIRE</translation>
    </message>
    <message>
        <source>the active length obstructed L&apos; = %1 m is longer than the embankment L = %2 m</source>
        <translation>la longitud activa obstruida L&apos; = %1 m es mayor que el terraplén L = %2 m</translation>
    </message>
    <message>
        <source>%1: unknown key &quot;%2&quot;.</source>
        <translation>%1: clave desconocida &quot;%2&quot;.</translation>
    </message>
    <message>
        <source>%1: &quot;%2&quot; must be an object.</source>
        <translation>%1: &quot;%2&quot; debe ser un objeto.</translation>
    </message>
    <message>
        <source>%1: &quot;%2&quot; must be an array.</source>
        <translation>%1: &quot;%2&quot; debe ser una lista.</translation>
    </message>
    <message>
        <source>%1: &quot;%2&quot; must be a number.</source>
        <translation>%1: &quot;%2&quot; debe ser un número.</translation>
    </message>
    <message>
        <source>%1: &quot;%2&quot; must be true or false.</source>
        <translation>%1: &quot;%2&quot; debe ser true o false.</translation>
    </message>
    <message>
        <source>%1: &quot;%2&quot; must be a text.</source>
        <translation>%1: &quot;%2&quot; debe ser un texto.</translation>
    </message>
    <message>
        <source>%1: &quot;%2&quot; is missing (one of %3).</source>
        <translation>%1: falta &quot;%2&quot; (uno de %3).</translation>
    </message>
    <message>
        <source>%1: &quot;%2&quot; must be one of %3.</source>
        <translation>%1: &quot;%2&quot; debe ser uno de %3.</translation>
    </message>
    <message>
        <source>%1: &quot;%2&quot; must be one of %3 (it is &quot;%4&quot;).</source>
        <translation>%1: &quot;%2&quot; debe ser uno de %3 (es &quot;%4&quot;).</translation>
    </message>
    <message>
        <source>%1: a point must be [station, elevation].</source>
        <translation>%1: un punto debe ser [station, elevation].</translation>
    </message>
    <message>
        <source>a crossing must be an object {&quot;crossing&quot;: {...}}.</source>
        <translation>un cruce debe ser un objeto {&quot;crossing&quot;: {...}}.</translation>
    </message>
    <message>
        <source>Line</source>
        <translation>Línea</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>fall velocity</source>
        <translation>velocidad de caída</translation>
    </message>
    <message>
        <source>contraction</source>
        <translation>contracción</translation>
    </message>
    <message>
        <source>%1: &quot;format&quot; must be a whole number of at least 1.</source>
        <translation>%1: &quot;format&quot; debe ser un número entero de al menos 1.</translation>
    </message>
    <message>
        <source>%1: the crossing is of format %2, newer than this version of taldor reads (format %3).</source>
        <translation>%1: el cruce es de formato %2, más nuevo que el que lee esta versión de taldor (formato %3).</translation>
    </message>
</context>
<context>
    <name>CrossingDrawing</name>
    <message>
        <source>Station (m)</source>
        <translation>Estación (m)</translation>
    </message>
    <message>
        <source>Elevation (m)</source>
        <translation>Cota (m)</translation>
    </message>
</context>
<context>
    <name>CrossingForm</name>
    <message>
        <source>Name</source>
        <translation>Nombre</translation>
    </message>
    <message>
        <source>Gravitational acceleration g</source>
        <translation>Aceleración de la gravedad g</translation>
    </message>
    <message>
        <source>Water density</source>
        <translation>Densidad del agua</translation>
    </message>
    <message>
        <source>Water temperature</source>
        <translation>Temperatura del agua</translation>
    </message>
    <message>
        <source>Sediment density</source>
        <translation>Densidad del sedimento</translation>
    </message>
    <message>
        <source>Median grain diameter D50</source>
        <translation>Diámetro medio del grano D50</translation>
    </message>
    <message>
        <source>Long-term degradation</source>
        <translation>Degradación a largo plazo</translation>
    </message>
    <message>
        <source>Station</source>
        <translation>Estación</translation>
    </message>
    <message>
        <source>Ground elevation</source>
        <translation>Cota del terreno</translation>
    </message>
    <message>
        <source>Width a</source>
        <translation>Ancho a</translation>
    </message>
    <message>
        <source>Length L</source>
        <translation>Longitud L</translation>
    </message>
    <message>
        <source>Shape</source>
        <translation>Forma</translation>
    </message>
    <message>
        <source>Angle of attack</source>
        <translation>Ángulo de ataque</translation>
    </message>
    <message>
        <source>Bed condition K3</source>
        <translation>Condición del lecho K3</translation>
    </message>
    <message>
        <source>Wide pier</source>
        <translation>Pila ancha</translation>
    </message>
    <message>
        <source>Foundation elevation</source>
        <translation>Cota de la cimentación</translation>
    </message>
    <message>
        <source>Bed elevation</source>
        <translation>Cota del lecho</translation>
    </message>
    <message>
        <source>Adds contraction scour</source>
        <translation>Suma la socavación por contracción</translation>
    </message>
    <message>
        <source>Toe station</source>
        <translation>Estación del pie</translation>
    </message>
    <message>
        <source>Embankment length L</source>
        <translation>Longitud del terraplén L</translation>
    </message>
    <message>
        <source>Embankment angle θ</source>
        <translation>Ángulo del terraplén θ</translation>
    </message>
    <message>
        <source>Equation</source>
        <translation>Ecuación</translation>
    </message>
    <message>
        <source>Event</source>
        <translation>Evento</translation>
    </message>
    <message>
        <source>Water surface</source>
        <translation>Superficie del agua</translation>
    </message>
    <message>
        <source>Upstream discharge Q1</source>
        <translation>Caudal aguas arriba Q1</translation>
    </message>
    <message>
        <source>Upstream width W1</source>
        <translation>Ancho aguas arriba W1</translation>
    </message>
    <message>
        <source>Upstream depth y1</source>
        <translation>Tirante aguas arriba y1</translation>
    </message>
    <message>
        <source>Energy slope S1</source>
        <translation>Pendiente de energía S1</translation>
    </message>
    <message>
        <source>Bridge discharge Q2</source>
        <translation>Caudal bajo el puente Q2</translation>
    </message>
    <message>
        <source>Bridge width W2</source>
        <translation>Ancho bajo el puente W2</translation>
    </message>
    <message>
        <source>Existing depth y0</source>
        <translation>Tirante existente y0</translation>
    </message>
    <message>
        <source>Regime</source>
        <translation>Régimen</translation>
    </message>
    <message>
        <source>Kind</source>
        <translation>Tipo</translation>
    </message>
    <message>
        <source>Element</source>
        <translation>Elemento</translation>
    </message>
    <message>
        <source>Approach depth y1</source>
        <translation>Tirante de aproximación y1</translation>
    </message>
    <message>
        <source>Approach velocity V1</source>
        <translation>Velocidad de aproximación V1</translation>
    </message>
    <message>
        <source>Active length L&apos;</source>
        <translation>Longitud activa L&apos;</translation>
    </message>
    <message>
        <source>Obstructed area Ae</source>
        <translation>Área obstruida Ae</translation>
    </message>
    <message>
        <source>Obstructed discharge Qe</source>
        <translation>Caudal obstruido Qe</translation>
    </message>
    <message>
        <source>%1: &quot;%2&quot; is not a number (&quot;%3&quot;); the decimal separator is &quot;.&quot;.</source>
        <translation>%1: «%2» no es un número («%3»); el separador decimal es «.».</translation>
    </message>
    <message>
        <source>%1: &quot;%2&quot; is not a number (&quot;%3&quot;).</source>
        <translation>%1: «%2» no es un número («%3»).</translation>
    </message>
    <message>
        <source>%1: &quot;%2&quot; cannot be &quot;%3&quot;; it is one of %4.</source>
        <translation>%1: «%2» no puede ser «%3»; es uno de %4.</translation>
    </message>
    <message>
        <source>%1: &quot;%2&quot; cannot be &quot;%3&quot;; it is &quot;yes&quot; or &quot;no&quot;.</source>
        <translation>%1: «%2» no puede ser «%3»; es «yes» o «no».</translation>
    </message>
    <message>
        <source>UNDERMINED</source>
        <translation>SOCAVADA</translation>
    </message>
    <message>
        <source>Local scour ys (m)</source>
        <translation>Socavación local ys (m)</translation>
    </message>
    <message>
        <source>Total scour (m)</source>
        <translation>Socavación total (m)</translation>
    </message>
    <message>
        <source>Scour elevation (m)</source>
        <translation>Cota de socavación (m)</translation>
    </message>
    <message>
        <source>Foundation margin (m)</source>
        <translation>Margen de la cimentación (m)</translation>
    </message>
    <message>
        <source>Factors</source>
        <translation>Factores</translation>
    </message>
    <message>
        <source>Flags</source>
        <translation>Indicadores</translation>
    </message>
    <message>
        <source>Notes</source>
        <translation>Notas</translation>
    </message>
    <message>
        <source>live bed</source>
        <translation>lecho vivo</translation>
    </message>
    <message>
        <source>clear water</source>
        <translation>agua clara</translation>
    </message>
    <message>
        <source>Contraction scour (%1): %2</source>
        <translation>Socavación por contracción (%1): %2</translation>
    </message>
    <message>
        <source>y2 = %1 m, ys = %2 m</source>
        <translation>y2 = %1 m, ys = %2 m</translation>
    </message>
    <message>
        <source>Pier %1</source>
        <translation>Pila %1</translation>
    </message>
    <message>
        <source>cap %1</source>
        <translation>tope %1</translation>
    </message>
    <message>
        <source>Abutment %1</source>
        <translation>Estribo %1</translation>
    </message>
    <message>
        <source>%1: no scour elevation could be computed</source>
        <translation>%1: no se pudo calcular la cota de socavación</translation>
    </message>
    <message>
        <source>%1: governed by %2, scour elevation %3 m</source>
        <translation>%1: gobierna %2, cota de socavación %3 m</translation>
    </message>
</context>
<context>
    <name>CrossingReport</name>
    <message>
        <source>%1: station %2 m, a = %3 m, L = %4 m, %5, angle %6°, K3 = %7</source>
        <translation>%1: estación %2 m, a = %3 m, L = %4 m, %5, ángulo %6°, K3 = %7</translation>
    </message>
    <message>
        <source>, no wide-pier factor</source>
        <translation>, sin factor de pila ancha</translation>
    </message>
    <message>
        <source>, foundation %1 m</source>
        <translation>, cimentación %1 m</translation>
    </message>
    <message>
        <source>, bed %1 m</source>
        <translation>, lecho %1 m</translation>
    </message>
    <message>
        <source>, contraction scour not added</source>
        <translation>, sin sumar la socavación por contracción</translation>
    </message>
    <message>
        <source>%1: toe station %2 m, L = %3 m, %4, angle %5°, %6</source>
        <translation>%1: estación del pie %2 m, L = %3 m, %4, ángulo %5°, %6</translation>
    </message>
    <message>
        <source>Inputs</source>
        <translation>Datos</translation>
    </message>
    <message>
        <source>g = %1 m/s², water density %2 kg/m³, water temperature %3 °C, sediment density %4 kg/m³, D50 = %5 mm; long-term degradation %6 m.</source>
        <translation>g = %1 m/s², densidad del agua %2 kg/m³, temperatura del agua %3 °C, densidad del sedimento %4 kg/m³, D50 = %5 mm; degradación a largo plazo %6 m.</translation>
    </message>
    <message>
        <source>Section (station m, ground elevation m): %1</source>
        <translation>Sección (estación m, cota del terreno m): %1</translation>
    </message>
    <message>
        <source>Piers:</source>
        <translation>Pilas:</translation>
    </message>
    <message>
        <source>Abutments:</source>
        <translation>Estribos:</translation>
    </message>
    <message>
        <source>Event %1: water surface %2 m</source>
        <translation>Evento %1: superficie del agua %2 m</translation>
    </message>
    <message>
        <source>; contraction Q1 = %1 m³/s, W1 = %2 m, y1 = %3 m, S1 = %4, Q2 = %5 m³/s, W2 = %6 m, y0 = %7 m, regime %8</source>
        <translation>; contracción Q1 = %1 m³/s, W1 = %2 m, y1 = %3 m, S1 = %4, Q2 = %5 m³/s, W2 = %6 m, y0 = %7 m, régimen %8</translation>
    </message>
    <message>
        <source>Results of event %1</source>
        <translation>Resultados del evento %1</translation>
    </message>
    <message>
        <source>Element</source>
        <translation>Elemento</translation>
    </message>
    <message>
        <source>ys (m)</source>
        <translation>ys (m)</translation>
    </message>
    <message>
        <source>Total (m)</source>
        <translation>Total (m)</translation>
    </message>
    <message>
        <source>Scour elev. (m)</source>
        <translation>Cota socav. (m)</translation>
    </message>
    <message>
        <source>Margin (m)</source>
        <translation>Margen (m)</translation>
    </message>
    <message>
        <source>Flags</source>
        <translation>Indicadores</translation>
    </message>
    <message>
        <source>Governing events</source>
        <translation>Eventos que gobiernan</translation>
    </message>
    <message>
        <source>Formulae (HEC-18, 5th edition)</source>
        <translation>Fórmulas (HEC-18, 5.ª edición)</translation>
    </message>
    <message>
        <source>Live-bed contraction scour: y2 = y1 (Q2/Q1)^(6/7) (W1/W2)^k1, k1 by V*/ω with V* = √(g y1 S1); ys = y2 − y0.</source>
        <translation>Socavación por contracción en lecho vivo: y2 = y1 (Q2/Q1)^(6/7) (W1/W2)^k1, k1 según V*/ω con V* = √(g y1 S1); ys = y2 − y0.</translation>
    </message>
    <message>
        <source>Clear-water contraction scour: y2 = [0.025 Q2² / (Dm^(2/3) W2²)]^(3/7), Dm = 1.25 D50; ys = y2 − y0.</source>
        <translation>Socavación por contracción en agua clara: y2 = [0.025 Q2² / (Dm^(2/3) W2²)]^(3/7), Dm = 1.25 D50; ys = y2 − y0.</translation>
    </message>
    <message>
        <source>Critical velocity: Vc = 6.19 y1^(1/6) D50^(1/3); live bed when V1 &gt; Vc.</source>
        <translation>Velocidad crítica: Vc = 6.19 y1^(1/6) D50^(1/3); lecho vivo cuando V1 &gt; Vc.</translation>
    </message>
    <message>
        <source>Pier scour: ys = 2.0 K1 K2 K3 Kw a (y1/a)^0.35 Fr^0.43, Fr = V1 / √(g y1), K2 = (cos θ + (L/a) sin θ)^0.65, L/a at most 12.</source>
        <translation>Socavación en pilas: ys = 2.0 K1 K2 K3 Kw a (y1/a)^0.35 Fr^0.43, Fr = V1 / √(g y1), K2 = (cos θ + (L/a) sin θ)^0.65, L/a como máximo 12.</translation>
    </message>
    <message>
        <source>Wide pier: Kw = 2.58 (y1/a)^0.34 Fr^0.65 for V1/Vc &lt; 1, 1.0 (y1/a)^0.13 Fr^0.25 otherwise, when y1/a &lt; 0.8, a/D50 &gt; 50 and Fr &lt; 1.</source>
        <translation>Pila ancha: Kw = 2.58 (y1/a)^0.34 Fr^0.65 para V1/Vc &lt; 1, 1.0 (y1/a)^0.13 Fr^0.25 en otro caso, cuando y1/a &lt; 0.8, a/D50 &gt; 50 y Fr &lt; 1.</translation>
    </message>
    <message>
        <source>Froehlich: ys = ya [2.27 K1 K2 (L&apos;/ya)^0.43 Fr^0.61 + 1], ya = Ae/L, Fr = Ve / √(g ya), Ve = Qe/Ae; K2 = (θ/90)^0.13.</source>
        <translation>Froehlich: ys = ya [2.27 K1 K2 (L&apos;/ya)^0.43 Fr^0.61 + 1], ya = Ae/L, Fr = Ve / √(g ya), Ve = Qe/Ae; K2 = (θ/90)^0.13.</translation>
    </message>
    <message>
        <source>HIRE: ys = 4 y1 (K1/0.55) K2 Fr^0.33, Fr = V1 / √(g y1).</source>
        <translation>HIRE: ys = 4 y1 (K1/0.55) K2 Fr^0.33, Fr = V1 / √(g y1).</translation>
    </message>
    <message>
        <source>Total = degradation + contraction scour + local scour; scour elevation = bed − total; margin = scour elevation − foundation.</source>
        <translation>Total = degradación + socavación por contracción + socavación local; cota de socavación = lecho − total; margen = cota de socavación − cimentación.</translation>
    </message>
    <message>
        <source>Factors and rules of each element</source>
        <translation>Factores y reglas de cada elemento</translation>
    </message>
    <message>
        <source>Bridge crossing: %1</source>
        <translation>Cruce de puente: %1</translation>
    </message>
    <message>
        <source>Drawing of event %1</source>
        <translation>Dibujo del evento %1</translation>
    </message>
</context>
<context>
    <name>CrossingWindow</name>
    <message>
        <source>Bridge crossing</source>
        <translation>Cruce de puente</translation>
    </message>
    <message>
        <source>Crossing</source>
        <translation>Cruce</translation>
    </message>
    <message>
        <source>Section</source>
        <translation>Sección</translation>
    </message>
    <message>
        <source>Piers</source>
        <translation>Pilas</translation>
    </message>
    <message>
        <source>Abutments</source>
        <translation>Estribos</translation>
    </message>
    <message>
        <source>Events</source>
        <translation>Eventos</translation>
    </message>
    <message>
        <source>Results</source>
        <translation>Resultados</translation>
    </message>
    <message>
        <source>Drawing</source>
        <translation>Dibujo</translation>
    </message>
    <message>
        <source>Calculation</source>
        <translation>Cálculo</translation>
    </message>
    <message>
        <source>Add row</source>
        <translation>Añadir fila</translation>
    </message>
    <message>
        <source>Remove row</source>
        <translation>Quitar fila</translation>
    </message>
    <message>
        <source>Paste cells copied from a spreadsheet with Ctrl+V.</source>
        <translation>Pegue con Ctrl+V las celdas copiadas de una hoja de cálculo.</translation>
    </message>
    <message>
        <source>Add event</source>
        <translation>Añadir evento</translation>
    </message>
    <message>
        <source>Remove event</source>
        <translation>Quitar evento</translation>
    </message>
    <message>
        <source>Flood events and the contraction of the flow through the bridge (leave its cells empty where no element adds it)</source>
        <translation>Eventos de crecida y contracción del flujo bajo el puente (deje sus celdas vacías si ningún elemento la suma)</translation>
    </message>
    <message>
        <source>The flow approaching each element in each event</source>
        <translation>El flujo de aproximación a cada elemento en cada evento</translation>
    </message>
    <message>
        <source>Event:</source>
        <translation>Evento:</translation>
    </message>
    <message>
        <source>Zoom in</source>
        <translation>Acercar</translation>
    </message>
    <message>
        <source>Zoom out</source>
        <translation>Alejar</translation>
    </message>
    <message>
        <source>Whole section</source>
        <translation>Sección completa</translation>
    </message>
    <message>
        <source>Save image…</source>
        <translation>Guardar imagen…</translation>
    </message>
    <message>
        <source>Inputs still to correct after this one: %1</source>
        <translation>Datos por corregir después de este: %1</translation>
    </message>
    <message>
        <source>Governing events:</source>
        <translation>Eventos que gobiernan:</translation>
    </message>
    <message>
        <source>Export…</source>
        <translation>Exportar…</translation>
    </message>
    <message>
        <source>Import…</source>
        <translation>Importar…</translation>
    </message>
    <message>
        <source>Bridge crossing - %1</source>
        <translation>Cruce de puente - %1</translation>
    </message>
    <message>
        <source>Export bridge crossing</source>
        <translation>Exportar cruce de puente</translation>
    </message>
    <message>
        <source>taldor crossings (*.crossing.json)</source>
        <translation>cruces de taldor (*.crossing.json)</translation>
    </message>
    <message>
        <source>Import</source>
        <translation>Importar</translation>
    </message>
    <message>
        <source>taldor cases (*.taldor.json)</source>
        <translation>casos de taldor (*.taldor.json)</translation>
    </message>
    <message>
        <source>All files (*)</source>
        <translation>Todos los archivos (*)</translation>
    </message>
    <message>
        <source>Report…</source>
        <translation>Informe…</translation>
    </message>
    <message>
        <source>K3 table…</source>
        <translation>Tabla de K3…</translation>
    </message>
    <message>
        <source>Shape table…</source>
        <translation>Tabla de formas…</translation>
    </message>
    <message>
        <source>Choose the row whose value the table gives.</source>
        <translation>Elija la fila cuyo valor da la tabla.</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Guardar</translation>
    </message>
    <message>
        <source>Save as…</source>
        <translation>Guardar como…</translation>
    </message>
    <message>
        <source>The bridge crossing &quot;%1&quot; cannot be opened: %2</source>
        <translation>El cruce de puente &quot;%1&quot; no se puede abrir: %2</translation>
    </message>
    <message>
        <source>The bridge crossing could not be saved in the library %1: %2. The library keeps its earlier content; this window keeps the crossing, not saved.</source>
        <translation>El cruce de puente no se pudo guardar en la biblioteca %1: %2. La biblioteca conserva su contenido anterior; esta ventana conserva el cruce, sin guardar.</translation>
    </message>
    <message>
        <source>Save bridge crossing</source>
        <translation>Guardar cruce de puente</translation>
    </message>
    <message>
        <source>Name of the bridge crossing:</source>
        <translation>Nombre del cruce de puente:</translation>
    </message>
    <message>
        <source>The bridge crossing cannot be saved: %1 Export it to a file instead.</source>
        <translation>El cruce de puente no se puede guardar: %1 Expórtelo a un archivo en su lugar.</translation>
    </message>
    <message>
        <source>No library is in use: the bridge crossing cannot be saved. Export it to a file instead.</source>
        <translation>No hay ninguna biblioteca en uso: el cruce de puente no se puede guardar. Expórtelo a un archivo en su lugar.</translation>
    </message>
</context>
<context>
    <name>Fault</name>
    <message>
        <source>The kinematic viscosity ν = 4e-5 / (T + 20)</source>
        <translation>La viscosidad cinemática ν = 4e-5 / (T + 20)</translation>
    </message>
    <message>
        <source>The specific discharge q = Q / B</source>
        <translation>El caudal específico q = Q / B</translation>
    </message>
    <message>
        <source>The relative density Δ = (ρs − ρ) / ρ</source>
        <translation>La densidad relativa Δ = (ρs − ρ) / ρ</translation>
    </message>
    <message>
        <source>The dimensionless grain diameter D* = d50 (Δ g / ν²)^(1/3)</source>
        <translation>El diámetro adimensional del grano D* = d50 (Δ g / ν²)^(1/3)</translation>
    </message>
    <message>
        <source>The critical mobility factor (Shields) θc(D*)</source>
        <translation>El factor de movilidad crítico (Shields) θc(D*)</translation>
    </message>
    <message>
        <source>The critical shear velocity u*c = √(θc d50 g Δ)</source>
        <translation>La velocidad de corte crítica u*c = √(θc d50 g Δ)</translation>
    </message>
    <message>
        <source>The Manning coefficient n = 0.4 h^(1/6) / (√g ln(12 h / ks))</source>
        <translation>El coeficiente de Manning n = 0.4 h^(1/6) / (√g ln(12 h / ks))</translation>
    </message>
    <message>
        <source>The Chézy coefficient C = h^(1/6) / n</source>
        <translation>El coeficiente de Chézy C = h^(1/6) / n</translation>
    </message>
    <message>
        <source>The velocity ratio √g / C</source>
        <translation>La relación de velocidades √g / C</translation>
    </message>
    <message>
        <source>The mean velocity U = q / h</source>
        <translation>La velocidad media U = q / h</translation>
    </message>
    <message>
        <source>The shear velocity u* = U √g / C</source>
        <translation>La velocidad de corte u* = U √g / C</translation>
    </message>
    <message>
        <source>The mobility factor (Shields) θ = u*² / (Δ g d50)</source>
        <translation>El factor de movilidad (Shields) θ = u*² / (Δ g d50)</translation>
    </message>
    <message>
        <source>The Froude number Fr = U / √(g h)</source>
        <translation>El número de Froude Fr = U / √(g h)</translation>
    </message>
    <message>
        <source>The Reynolds number Re = U h / ν</source>
        <translation>El número de Reynolds Re = U h / ν</translation>
    </message>
    <message>
        <source>The critical erosion velocity Uc = u*c / (√g / C)</source>
        <translation>La velocidad crítica de erosión Uc = u*c / (√g / C)</translation>
    </message>
    <message>
        <source>%1 exceeds the largest number the calculation can hold (about 1.8e308); it comes from %2.</source>
        <translation>%1 supera el mayor número que el cálculo puede representar (alrededor de 1.8e308); proviene de %2.</translation>
    </message>
    <message>
        <source>The depth of %1, %2,</source>
        <translation>La profundidad de %1, %2,</translation>
    </message>
    <message>
        <source>A scour-time curve</source>
        <translation>Una curva de socavación en el tiempo</translation>
    </message>
    <message>
        <source>The protection test %1</source>
        <translation>La prueba de la protección %1</translation>
    </message>
</context>
<context>
    <name>Formula</name>
    <message>
        <source>inactive</source>
        <translation>inactivo</translation>
    </message>
    <message>
        <source>Critical failure length</source>
        <translation>Longitud crítica de falla</translation>
    </message>
</context>
<context>
    <name>Input</name>
    <message>
        <source>Density (water)</source>
        <translation>Densidad (agua)</translation>
    </message>
    <message>
        <source>Density (sediment)</source>
        <translation>Densidad (sedimento)</translation>
    </message>
</context>
<context>
    <name>Input box</name>
    <message>
        <source>Density</source>
        <translation>Densidad</translation>
    </message>
    <message>
        <source>Ambient Temperature</source>
        <translation>Temperatura ambiente</translation>
    </message>
    <message>
        <source>Mean Diameter (d50)</source>
        <translation>Diámetro medio (d50)</translation>
    </message>
    <message>
        <source>Acceleration of Gravity</source>
        <translation>Aceleración de la gravedad</translation>
    </message>
    <message>
        <source>Discharge</source>
        <translation>Caudal</translation>
    </message>
    <message>
        <source>Width</source>
        <translation>Ancho</translation>
    </message>
    <message>
        <source>Manning Coefficient</source>
        <translation>Coeficiente de Manning</translation>
    </message>
    <message>
        <source>Roughness Height</source>
        <translation>Altura de rugosidad</translation>
    </message>
    <message>
        <source>Downstream water depth</source>
        <translation>Tirante aguas abajo</translation>
    </message>
    <message>
        <source>Bottom jump</source>
        <translation>Salto de fondo</translation>
    </message>
    <message>
        <source>Length of bed protection</source>
        <translation>Longitud de la protección del lecho</translation>
    </message>
    <message>
        <source>Opening height</source>
        <translation>Altura de la abertura</translation>
    </message>
    <message>
        <source>Longitudinal extension</source>
        <translation>Extensión longitudinal</translation>
    </message>
    <message>
        <source>Transversal extension</source>
        <translation>Extensión transversal</translation>
    </message>
    <message>
        <source>Pier width</source>
        <translation>Ancho de la pila</translation>
    </message>
    <message>
        <source>Pier length</source>
        <translation>Longitud de la pila</translation>
    </message>
    <message>
        <source>Opening diameter</source>
        <translation>Diámetro de la abertura</translation>
    </message>
    <message>
        <source>Number of openings</source>
        <translation>Número de aberturas</translation>
    </message>
    <message>
        <source>Porosity</source>
        <translation>Porosidad</translation>
    </message>
    <message>
        <source>Manning coef. of protection</source>
        <translation>Coef. de Manning de la protección</translation>
    </message>
    <message>
        <source>Diameter 90% (d90)</source>
        <translation>Diámetro 90% (d90)</translation>
    </message>
    <message>
        <source>Angle of repose</source>
        <translation>Ángulo de reposo</translation>
    </message>
    <message>
        <source>Diff. head in/ level out</source>
        <translation>Dif. carga entrada/ nivel salida</translation>
    </message>
    <message>
        <source>Angle jet/free surface</source>
        <translation>Ángulo chorro/superficie libre</translation>
    </message>
    <message>
        <source>Diameter 84% (d84)</source>
        <translation>Diámetro 84% (d84)</translation>
    </message>
    <message>
        <source>Cross-section factor Ks</source>
        <translation>Factor de sección transversal Ks</translation>
    </message>
    <message>
        <source>Group factor</source>
        <translation>Factor de grupo</translation>
    </message>
    <message>
        <source>Angle of attack</source>
        <translation>Ángulo de ataque</translation>
    </message>
    <message>
        <source>Curvature factor</source>
        <translation>Factor de curvatura</translation>
    </message>
    <message>
        <source>Angle factor</source>
        <translation>Factor de ángulo</translation>
    </message>
    <message>
        <source>Porosity factor</source>
        <translation>Factor de porosidad</translation>
    </message>
    <message>
        <source>Structure form factor Kb</source>
        <translation>Factor de forma de la estructura Kb</translation>
    </message>
    <message>
        <source>Form correction factor Kl</source>
        <translation>Factor de corrección de forma Kl</translation>
    </message>
    <message>
        <source>Upstream water depth</source>
        <translation>Tirante aguas arriba</translation>
    </message>
    <message>
        <source>RIVER BED</source>
        <translation>CAUCE</translation>
    </message>
    <message>
        <source>SEDIMENT</source>
        <translation>SEDIMENTO</translation>
    </message>
    <message>
        <source>FLOW</source>
        <translation>FLUJO</translation>
    </message>
    <message>
        <source>STRUCTURE</source>
        <translation>ESTRUCTURA</translation>
    </message>
    <message>
        <source>WATER</source>
        <translation>AGUA</translation>
    </message>
    <message>
        <source>FORCINGS</source>
        <translation>FORZANTES</translation>
    </message>
</context>
<context>
    <name>LibraryTransfer</name>
    <message>
        <source>the library %1 cannot be written</source>
        <translation>no se puede escribir en la biblioteca %1</translation>
    </message>
    <message>
        <source>the library %1 cannot be copied into itself</source>
        <translation>la biblioteca %1 no se puede copiar en sí misma</translation>
    </message>
    <message>
        <source>the calculations of %1 cannot be read: %2</source>
        <translation>no se pueden leer los cálculos de %1: %2</translation>
    </message>
    <message>
        <source>nothing was copied into %1: %2</source>
        <translation>no se copió nada en %1: %2</translation>
    </message>
    <message>
        <source>The calculations were not copied: %1.</source>
        <translation>Los cálculos no se copiaron: %1.</translation>
    </message>
    <message>
        <source>Copied %1 of %2 calculations from %3 into %4.</source>
        <translation>Se copiaron %1 de %2 cálculos de %3 en %4.</translation>
    </message>
    <message>
        <source> %1 of them cannot be opened as they are (their cases are damaged); they were copied unchanged.</source>
        <translation> %1 de ellos no se pueden abrir tal como están (sus casos están dañados); se copiaron sin cambios.</translation>
    </message>
    <message>
        <source> %1 of them are bridge crossings, kept as such.</source>
        <translation> %1 de ellos son cruces de puente, guardados como tales.</translation>
    </message>
</context>
<context>
    <name>Message</name>
    <message>
        <source>Inactive branch</source>
        <translation>Rama inactiva</translation>
    </message>
    <message>
        <source>The length of the protection is insufficient to be effective</source>
        <translation>La longitud de la protección es insuficiente para ser efectiva</translation>
    </message>
    <message>
        <source>Ranges of calibration/validation not available</source>
        <translation>No hay rangos de calibración/validación disponibles</translation>
    </message>
</context>
<context>
    <name>Methodology</name>
    <message>
        <source>General mechanism</source>
        <translation>Mecanismo general</translation>
    </message>
    <message>
        <source>The presence of hydraulic structures in a water current leads to a flow contraction followed by an expansion (C/E). The consequent generation of coherent turbulent structures, which are responsible for the process of local scour.</source>
        <translation>La presencia de estructuras hidráulicas en una corriente de agua provoca una contracción del flujo seguida de una expansión (C/E). En consecuencia se generan estructuras turbulentas coherentes, que son las responsables del proceso de erosión local.</translation>
    </message>
    <message>
        <source>Dominant phenomenon</source>
        <translation>Fenómeno dominante</translation>
    </message>
    <message>
        <source>In general, the C/E can be produced either in the vertical or in the horizontal plane. A methodology is proposed consisting in establishing if the dominant phenomenon is taking place in one of the two planes or in both at the same time</source>
        <translation>En general, la C/E puede producirse en el plano vertical o en el horizontal. Se propone una metodología que consiste en establecer si el fenómeno dominante tiene lugar en uno de los dos planos o en ambos a la vez</translation>
    </message>
    <message>
        <source>Vertical C/E</source>
        <translation>C/E vertical</translation>
    </message>
    <message>
        <source>The C/E in the vertical plane can be originated in variations of the bottom level (sills, steps) or in hydraulic structures which penetrate the flow through the free surface (gates, wide culverts)</source>
        <translation>La C/E en el plano vertical puede originarse en variaciones del nivel del fondo (umbrales, escalones) o en estructuras hidráulicas que penetran en el flujo a través de la superficie libre (compuertas, alcantarillas anchas)</translation>
    </message>
    <message>
        <source>Horizontal C/E</source>
        <translation>C/E horizontal</translation>
    </message>
    <message>
        <source>The C/E in the horizontal plane can be produced by protuberances at the river margins (abutments, spur dikes) of by obstructions within the water course (bridge piers).</source>
        <translation>La C/E en el plano horizontal puede producirse por salientes en las márgenes del río (estribos, espigones) o por obstrucciones dentro del cauce (pilas de puente).</translation>
    </message>
    <message>
        <source>Vert./Hor. C/E</source>
        <translation>C/E vert./hor.</translation>
    </message>
    <message>
        <source>The C/E simultaneously in both planes may be caused by orifices (narrow culverts) of by a combination of structures at the bottom or surface with protuberances or obstructions (sills and spur dikes, steps and bridge piers).</source>
        <translation>La C/E simultánea en ambos planos puede deberse a orificios (alcantarillas angostas) o a una combinación de estructuras en el fondo o en la superficie con salientes u obstrucciones (umbrales y espigones, escalones y pilas de puente).</translation>
    </message>
    <message>
        <source>Model Problem</source>
        <translation>Problema tipo</translation>
    </message>
    <message>
        <source>Once identified the dominant phenomenon, the calculation of the maximum scour depth is performed by assimilating the analyzed problem to a model problem, for which one or more formulae are available to estimate that depth.</source>
        <translation>Una vez identificado el fenómeno dominante, la profundidad máxima de erosión se calcula asimilando el problema analizado a un problema tipo, para el cual se dispone de una o más fórmulas que estiman esa profundidad.</translation>
    </message>
    <message>
        <source>Problem of the confined vortex (PCV)</source>
        <translation>Problema del vórtice confinado (PVC)</translation>
    </message>
    <message>
        <source>Problem of the step (PSt)</source>
        <translation>Problema del escalón (PEn)</translation>
    </message>
    <message>
        <source>Problem of the plunging jet (PPJ)</source>
        <translation>Problema del chorro en caída (PCZ)</translation>
    </message>
    <message>
        <source>Problem of the wide culvert (PWC)</source>
        <translation>Problema de la alcantarilla ancha (PAC)</translation>
    </message>
    <message>
        <source>Problem of the spur dike/abutment (PDA)</source>
        <translation>Problema del espigón/estribo (PEs)</translation>
    </message>
    <message>
        <source>Problem of the protected spur dike/abutment (PPA)</source>
        <translation>Problema del espigón/estribo protegido (PEP)</translation>
    </message>
    <message>
        <source>Problem of the bridge pier (PBP)</source>
        <translation>Problema de la pila de puente (PPi)</translation>
    </message>
    <message>
        <source>Problem of the narrow culvert (PNC)</source>
        <translation>Problema de la alcantarilla angosta (PAG)</translation>
    </message>
    <message>
        <source>The eight model problems considered are the following :</source>
        <translation>Los ocho problemas tipo considerados son los siguientes:</translation>
    </message>
</context>
<context>
    <name>Pictures</name>
    <message>
        <source>Problem of the confined vortex (vertical cut view)</source>
        <translation>Problema del vórtice confinado (corte vertical)</translation>
    </message>
    <message>
        <source>Problem of the step (vertical cut view)</source>
        <translation>Problema del escalón (corte vertical)</translation>
    </message>
    <message>
        <source>Problem of the plunging jet (vertical cut view)</source>
        <translation>Problema del chorro en caída (corte vertical)</translation>
    </message>
    <message>
        <source>Problem of the wide culvert (vertical cut view)</source>
        <translation>Problema de la alcantarilla ancha (corte vertical)</translation>
    </message>
    <message>
        <source>Problem of the spur dike/abutment (plan view)</source>
        <translation>Problema del espigón/estribo (vista en planta)</translation>
    </message>
    <message>
        <source>Problem of the protected spur dike/abutment (plan view)</source>
        <translation>Problema del espigón/estribo protegido (vista en planta)</translation>
    </message>
    <message>
        <source>Problem of the bridge pier (vertical cut view)</source>
        <translation>Problema de la pila de puente (corte vertical)</translation>
    </message>
    <message>
        <source>Problem of the narrow culvert (plan view)</source>
        <translation>Problema de la alcantarilla angosta (vista en planta)</translation>
    </message>
</context>
<context>
    <name>Plausibility</name>
    <message>
        <source>%1: the depth %2 m is negative, which no scour hole is: implausible, not only outside the formula&apos;s data.</source>
        <translation>%1: la profundidad %2 m es negativa, y ninguna fosa de socavación lo es: inverosímil, no solo fuera de los datos de la fórmula.</translation>
    </message>
    <message>
        <source>%1: the depth %2 m is more than %3 times the flow depth h = %4 m: implausible, not only outside the formula&apos;s data.</source>
        <translation>%1: la profundidad %2 m es más de %3 veces el tirante h = %4 m: inverosímil, no solo fuera de los datos de la fórmula.</translation>
    </message>
    <message>
        <source>The gradation d84/d50 = %1 is beyond %2: a sediment this widely graded lies outside the data of the pier formulae, whose gradation factor Kσ = %3 reduces every depth.</source>
        <translation>La graduación d84/d50 = %1 supera %2: un sedimento tan graduado queda fuera de los datos de las fórmulas de pila, cuyo factor de graduación Kσ = %3 reduce todas las profundidades.</translation>
    </message>
    <message>
        <source>Ruff and Hoffmans take the river&apos;s whole discharge Q = %1 m^3/s through one opening, not its share through each of the %2 openings: for several openings their depths are on the safe side.</source>
        <translation>Ruff y Hoffmans toman todo el caudal del río Q = %1 m^3/s por una sola abertura, no su parte por cada una de las %2 aberturas: con varias aberturas sus profundidades quedan del lado seguro.</translation>
    </message>
    <message>
        <source>Inputs never entered, their default text kept: %1.</source>
        <translation>Datos nunca ingresados, con su texto por defecto: %1.</translation>
    </message>
    <message>
        <source>Rests on inputs never entered, their default text kept: %1.</source>
        <translation>Depende de datos nunca ingresados, con su texto por defecto: %1.</translation>
    </message>
    <message>
        <source>Active depth: %1 m (1 formula)</source>
        <translation>Profundidad activa: %1 m (1 fórmula)</translation>
    </message>
    <message>
        <source>Active depths: median %1 m, range %2 to %3 m (%4 formulae)</source>
        <translation>Profundidades activas: mediana %1 m, rango de %2 a %3 m (%4 fórmulas)</translation>
    </message>
    <message>
        <source>no complementary input</source>
        <translation>ningún dato complementario</translation>
    </message>
    <message>
        <source>%1 needs: %2</source>
        <translation>%1 necesita: %2</translation>
    </message>
    <message>
        <source>No formula was active. Each formula needs these complementary inputs:</source>
        <translation>Ninguna fórmula estuvo activa. Cada fórmula necesita estos datos complementarios:</translation>
    </message>
    <message>
        <source>%1: depth %2 m, no scour predicted by this formula</source>
        <translation>%1: profundidad %2 m, esta fórmula no predice socavación</translation>
    </message>
    <message>
        <source>The formulae disagree: their depths span a factor of %1 (%2 to %3 m), more than 3</source>
        <translation>Las fórmulas discrepan: sus profundidades abarcan un factor de %1 (%2 a %3 m), más de 3</translation>
    </message>
    <message>
        <source>The spur dike is at least as long as the river is wide (m = Lt/B = %1 &gt;= 1): the contraction formulae have no meaning there</source>
        <translation>El espigón es al menos tan largo como ancho es el río (m = Lt/B = %1 &gt;= 1): las fórmulas de contracción no tienen sentido allí</translation>
    </message>
</context>
<context>
    <name>Problem</name>
    <message>
        <source>Problem of the Confined Vortex</source>
        <translation>Problema del vórtice confinado</translation>
    </message>
    <message>
        <source>Problem of the Step</source>
        <translation>Problema del escalón</translation>
    </message>
    <message>
        <source>Problem of the Plunging Jet</source>
        <translation>Problema del chorro en caída</translation>
    </message>
    <message>
        <source>Problem of the Wide Culvert</source>
        <translation>Problema de la alcantarilla ancha</translation>
    </message>
    <message>
        <source>Problem of the Protected Spur Dike/Abutment</source>
        <translation>Problema del espigón/estribo protegido</translation>
    </message>
    <message>
        <source>Problem of the Spur Dike/Abutment</source>
        <translation>Problema del espigón/estribo</translation>
    </message>
    <message>
        <source>Problem of the Bridge Pier</source>
        <translation>Problema de la pila de puente</translation>
    </message>
    <message>
        <source>Problem of the Narrow Culvert</source>
        <translation>Problema de la alcantarilla angosta</translation>
    </message>
</context>
<context>
    <name>ProblemAbbreviation</name>
    <message>
        <source>PCV</source>
        <translation>PVC</translation>
    </message>
    <message>
        <source>PDA</source>
        <translation>PEs</translation>
    </message>
    <message>
        <source>PPA</source>
        <translation>PEP</translation>
    </message>
    <message>
        <source>PBP</source>
        <translation>PPi</translation>
    </message>
    <message>
        <source>PSt</source>
        <translation>PEn</translation>
    </message>
    <message>
        <source>PPJ</source>
        <translation>PCZ</translation>
    </message>
    <message>
        <source>PWC</source>
        <translation>PAC</translation>
    </message>
    <message>
        <source>PNC</source>
        <translation>PAG</translation>
    </message>
</context>
<context>
    <name>Quantity</name>
    <message>
        <source>Jet velocity</source>
        <translation>Velocidad del chorro</translation>
    </message>
    <message>
        <source>Turbulence intensity</source>
        <translation>Intensidad de turbulencia</translation>
    </message>
    <message>
        <source>Time-scale amplification</source>
        <translation>Amplificación de la escala de tiempo</translation>
    </message>
    <message>
        <source>Dietz amplification</source>
        <translation>Amplificación de Dietz</translation>
    </message>
    <message>
        <source>Contraction ratio Lt/B</source>
        <translation>Relación de contracción Lt/B</translation>
    </message>
    <message>
        <source>Grain coefficient (from d90)</source>
        <translation>Coeficiente de grano (a partir de d90)</translation>
    </message>
    <message>
        <source>Characteristic time (scale A)</source>
        <translation>Tiempo característico (escala A)</translation>
    </message>
    <message>
        <source>Characteristic time (scale B)</source>
        <translation>Tiempo característico (escala B)</translation>
    </message>
    <message>
        <source>Characteristic time (scale C)</source>
        <translation>Tiempo característico (escala C)</translation>
    </message>
    <message>
        <source>Obstacle height h − a</source>
        <translation>Altura del obstáculo h − a</translation>
    </message>
    <message>
        <source>Chézy coefficient of protection</source>
        <translation>Coeficiente de Chézy de la protección</translation>
    </message>
    <message>
        <source>Velocity ratio on protection</source>
        <translation>Relación de velocidades sobre la protección</translation>
    </message>
    <message>
        <source>Chézy factor</source>
        <translation>Factor de Chézy</translation>
    </message>
    <message>
        <source>Bed load</source>
        <translation>Carga de fondo</translation>
    </message>
    <message>
        <source>Suspended load</source>
        <translation>Carga en suspensión</translation>
    </message>
    <message>
        <source>Effective total solid discharge</source>
        <translation>Caudal sólido total efectivo</translation>
    </message>
    <message>
        <source>Contracted jet thickness 0.6 a</source>
        <translation>Espesor del chorro contraído 0.6 a</translation>
    </message>
    <message>
        <source>Jet Froude number</source>
        <translation>Número de Froude del chorro</translation>
    </message>
    <message>
        <source>Combined correction factor</source>
        <translation>Factor de corrección combinado</translation>
    </message>
    <message>
        <source>Gradation d84/d50</source>
        <translation>Graduación d84/d50</translation>
    </message>
    <message>
        <source>Attack-angle factor</source>
        <translation>Factor de ángulo de ataque</translation>
    </message>
    <message>
        <source>Gradation factor</source>
        <translation>Factor de graduación</translation>
    </message>
    <message>
        <source>Combined factor Ks Kθ Kσ Kgr</source>
        <translation>Factor combinado Ks Kθ Kσ Kgr</translation>
    </message>
    <message>
        <source>Velocity in each opening</source>
        <translation>Velocidad en cada abertura</translation>
    </message>
    <message>
        <source>Manning coefficient</source>
        <translation>Coeficiente de Manning</translation>
    </message>
    <message>
        <source>Kinematic viscosity</source>
        <translation>Viscosidad cinemática</translation>
    </message>
    <message>
        <source>Specific discharge</source>
        <translation>Caudal específico</translation>
    </message>
    <message>
        <source>Relative density</source>
        <translation>Densidad relativa</translation>
    </message>
    <message>
        <source>Dimensionless grain diameter</source>
        <translation>Diámetro adimensional del grano</translation>
    </message>
    <message>
        <source>Critical mobility factor (Shields)</source>
        <translation>Factor de movilidad crítico (Shields)</translation>
    </message>
    <message>
        <source>Critical shear velocity</source>
        <translation>Velocidad de corte crítica</translation>
    </message>
    <message>
        <source>Chézy coefficient</source>
        <translation>Coeficiente de Chézy</translation>
    </message>
    <message>
        <source>Shear to mean velocity ratio</source>
        <translation>Relación entre velocidad de corte y velocidad media</translation>
    </message>
    <message>
        <source>Mean velocity</source>
        <translation>Velocidad media</translation>
    </message>
    <message>
        <source>Shear velocity</source>
        <translation>Velocidad de corte</translation>
    </message>
    <message>
        <source>Mobility factor (Shields)</source>
        <translation>Factor de movilidad (Shields)</translation>
    </message>
    <message>
        <source>Froude number</source>
        <translation>Número de Froude</translation>
    </message>
    <message>
        <source>Reynolds number</source>
        <translation>Número de Reynolds</translation>
    </message>
    <message>
        <source>Critical erosion velocity</source>
        <translation>Velocidad crítica de erosión</translation>
    </message>
    <message>
        <source>Manning coefficient from ks</source>
        <translation>Coeficiente de Manning a partir de ks</translation>
    </message>
</context>
<context>
    <name>Reference</name>
    <message>
        <source>Correction for curvature</source>
        <translation>Corrección por curvatura</translation>
    </message>
    <message>
        <source>Position of structure in bend</source>
        <translation>Posición de la estructura en la curva</translation>
    </message>
    <message>
        <source>Straight channel</source>
        <translation>Cauce recto</translation>
    </message>
    <message>
        <source>Concave side of bend</source>
        <translation>Lado cóncavo de la curva</translation>
    </message>
    <message>
        <source>Convex side of bend</source>
        <translation>Lado convexo de la curva</translation>
    </message>
    <message>
        <source>Downstream part of concave side</source>
        <translation>Parte de aguas abajo del lado cóncavo</translation>
    </message>
    <message>
        <source>Sharp bend</source>
        <translation>Curva cerrada</translation>
    </message>
    <message>
        <source>Moderate bend</source>
        <translation>Curva moderada</translation>
    </message>
    <message>
        <source>Correction for porosity</source>
        <translation>Corrección por porosidad</translation>
    </message>
    <message>
        <source>Porosity</source>
        <translation>Porosidad</translation>
    </message>
    <message>
        <source>Correction for attack</source>
        <translation>Corrección por ataque</translation>
    </message>
    <message>
        <source>Angle of attack (°)</source>
        <translation>Ángulo de ataque (°)</translation>
    </message>
    <message>
        <source>Angle of repose</source>
        <translation>Ángulo de reposo</translation>
    </message>
    <message>
        <source>Material</source>
        <translation>Material</translation>
    </message>
    <message>
        <source>Compaction</source>
        <translation>Compactación</translation>
    </message>
    <message>
        <source>Angle (°)</source>
        <translation>Ángulo (°)</translation>
    </message>
    <message>
        <source>Coarse sand or sand and gravel</source>
        <translation>Arena gruesa o arena y grava</translation>
    </message>
    <message>
        <source>Compact</source>
        <translation>Compacta</translation>
    </message>
    <message>
        <source>Firm</source>
        <translation>Firme</translation>
    </message>
    <message>
        <source>Loose</source>
        <translation>Suelta</translation>
    </message>
    <message>
        <source>Medium sand</source>
        <translation>Arena media</translation>
    </message>
    <message>
        <source>Fine sand, silty sand, sandy silt</source>
        <translation>Arena fina, arena limosa, limo arenoso</translation>
    </message>
    <message>
        <source>Clay (saturated)</source>
        <translation>Arcilla (saturada)</translation>
    </message>
    <message>
        <source>Medium</source>
        <translation>Media</translation>
    </message>
    <message>
        <source>Soft</source>
        <translation>Blanda</translation>
    </message>
    <message>
        <source>Correction for group of two vertical piles</source>
        <translation>Corrección por grupo de dos pilotes verticales</translation>
    </message>
    <message>
        <source>Distribution</source>
        <translation>Disposición</translation>
    </message>
    <message>
        <source>Pier spacing</source>
        <translation>Separación entre pilas</translation>
    </message>
    <message>
        <source>Front pier Kgr</source>
        <translation>Pila delantera Kgr</translation>
    </message>
    <message>
        <source>Rear pier Kgr</source>
        <translation>Pila trasera Kgr</translation>
    </message>
    <message>
        <source>side by side</source>
        <translation>lado a lado</translation>
    </message>
    <message>
        <source>2 to 3b</source>
        <translation>2 a 3b</translation>
    </message>
    <message>
        <source>diagonal</source>
        <translation>diagonal</translation>
    </message>
    <message>
        <source>one above the other</source>
        <translation>una detrás de otra</translation>
    </message>
    <message>
        <source>Correction for cross-section form</source>
        <translation>Corrección por forma de la sección transversal</translation>
    </message>
    <message>
        <source>Direction</source>
        <translation>Dirección</translation>
    </message>
    <message>
        <source>Cross-section form</source>
        <translation>Forma de la sección transversal</translation>
    </message>
    <message>
        <source>Horizontal</source>
        <translation>Horizontal</translation>
    </message>
    <message>
        <source>Lenticular</source>
        <translation>Lenticular</translation>
    </message>
    <message>
        <source>Elliptic</source>
        <translation>Elíptica</translation>
    </message>
    <message>
        <source>Circular</source>
        <translation>Circular</translation>
    </message>
    <message>
        <source>Rectangular</source>
        <translation>Rectangular</translation>
    </message>
    <message>
        <source>Rectangular with semi-circular nose</source>
        <translation>Rectangular con nariz semicircular</translation>
    </message>
    <message>
        <source>Rectangular with chamfered corners</source>
        <translation>Rectangular con esquinas achaflanadas</translation>
    </message>
    <message>
        <source>Rectangular nose with wedge-shaped tail</source>
        <translation>Nariz rectangular con cola en cuña</translation>
    </message>
    <message>
        <source>Rectangular with sharp nose 1:2 to 1:4</source>
        <translation>Rectangular con nariz aguda 1:2 a 1:4</translation>
    </message>
    <message>
        <source>Vertical</source>
        <translation>Vertical</translation>
    </message>
    <message>
        <source>Pyramid-like (narrowing upwards)</source>
        <translation>Piramidal (estrechándose hacia arriba)</translation>
    </message>
    <message>
        <source>Inverted pyramid (broadening upwards)</source>
        <translation>Pirámide invertida (ensanchándose hacia arriba)</translation>
    </message>
    <message>
        <source>Correction for structure form</source>
        <translation>Corrección por forma de la estructura</translation>
    </message>
    <message>
        <source>Type of structure</source>
        <translation>Tipo de estructura</translation>
    </message>
    <message>
        <source>Code</source>
        <translation>Código</translation>
    </message>
    <message>
        <source>Angle</source>
        <translation>Ángulo</translation>
    </message>
    <message>
        <source>Circular pier</source>
        <translation>Pila circular</translation>
    </message>
    <message>
        <source>Semicircular pier</source>
        <translation>Pila semicircular</translation>
    </message>
    <message>
        <source>Semi-circular end</source>
        <translation>Extremo semicircular</translation>
    </message>
    <message>
        <source>Vertical-wall abutment</source>
        <translation>Estribo de pared vertical</translation>
    </message>
    <message>
        <source>Wing-wall abutment (streamlined)</source>
        <translation>Estribo con aletas (hidrodinámico)</translation>
    </message>
    <message>
        <source>Wing-wall abutment (blunt)</source>
        <translation>Estribo con aletas (romo)</translation>
    </message>
    <message>
        <source>Spill-through abutment</source>
        <translation>Estribo con talud de derrame</translation>
    </message>
    <message>
        <source>Triangular-shaped</source>
        <translation>Triangular</translation>
    </message>
    <message>
        <source>Form correction</source>
        <translation>Corrección por forma</translation>
    </message>
    <message>
        <source>Structure form</source>
        <translation>Forma de la estructura</translation>
    </message>
    <message>
        <source>Aerodynamic</source>
        <translation>Aerodinámica</translation>
    </message>
    <message>
        <source>Blunt</source>
        <translation>Roma</translation>
    </message>
    <message>
        <source>Parameter</source>
        <translation>Parámetro</translation>
    </message>
    <message>
        <source>Units</source>
        <translation>Unidades</translation>
    </message>
    <message>
        <source>Calibration</source>
        <translation>Calibración</translation>
    </message>
    <message>
        <source>Validation</source>
        <translation>Validación</translation>
    </message>
    <message>
        <source>Rajaratnam &amp; Berry formula</source>
        <translation>Fórmula de Rajaratnam &amp; Berry</translation>
    </message>
    <message>
        <source>Range</source>
        <translation>Rango</translation>
    </message>
    <message>
        <source>Mean diameter (d50)</source>
        <translation>Diámetro medio (d50)</translation>
    </message>
    <message>
        <source>Downstream depth</source>
        <translation>Tirante aguas abajo</translation>
    </message>
    <message>
        <source>Jet velocity</source>
        <translation>Velocidad del chorro</translation>
    </message>
    <message>
        <source>Discharge</source>
        <translation>Caudal</translation>
    </message>
    <message>
        <source>Opening diameter</source>
        <translation>Diámetro de la abertura</translation>
    </message>
    <message>
        <source>Type of jet</source>
        <translation>Tipo de chorro</translation>
    </message>
    <message>
        <source>Submerged</source>
        <translation>Sumergido</translation>
    </message>
    <message>
        <source>Ruff formula</source>
        <translation>Fórmula de Ruff</translation>
    </message>
    <message>
        <source>Non submerged</source>
        <translation>No sumergido</translation>
    </message>
    <message>
        <source>Submerged and non submerged</source>
        <translation>Sumergido y no sumergido</translation>
    </message>
    <message>
        <source>Breusers formula</source>
        <translation>Fórmula de Breusers</translation>
    </message>
    <message>
        <source>Hoffmans formula</source>
        <translation>Fórmula de Hoffmans</translation>
    </message>
    <message>
        <source>Qayoum formula</source>
        <translation>Fórmula de Qayoum</translation>
    </message>
    <message>
        <source>Diff. head in/level out</source>
        <translation>Dif. carga entrada/nivel salida</translation>
    </message>
    <message>
        <source>Specific discharge</source>
        <translation>Caudal específico</translation>
    </message>
    <message>
        <source>Altinbilek &amp; Basmaci formula</source>
        <translation>Fórmula de Altinbilek &amp; Basmaci</translation>
    </message>
    <message>
        <source>Bornmann &amp; Julien formula</source>
        <translation>Fórmula de Bornmann &amp; Julien</translation>
    </message>
    <message>
        <source>Angle jet/free surface</source>
        <translation>Ángulo chorro/superficie libre</translation>
    </message>
    <message>
        <source>Slides on step</source>
        <translation>Se desliza sobre el escalón</translation>
    </message>
    <message>
        <source>Impacts on surface</source>
        <translation>Impacta en la superficie</translation>
    </message>
    <message>
        <source>Fahlbusch formula</source>
        <translation>Fórmula de Fahlbusch</translation>
    </message>
    <message>
        <source>Impacts on the surface</source>
        <translation>Impacta en la superficie</translation>
    </message>
    <message>
        <source>Limiting slopes for mechanical stability</source>
        <translation>Taludes límite para la estabilidad mecánica</translation>
    </message>
    <message>
        <source>Density</source>
        <translation>Densidad</translation>
    </message>
    <message>
        <source>Angle of internal friction</source>
        <translation>Ángulo de fricción interna</translation>
    </message>
    <message>
        <source>Angle of critical slope</source>
        <translation>Ángulo del talud crítico</translation>
    </message>
    <message>
        <source>Phenomenon</source>
        <translation>Fenómeno</translation>
    </message>
    <message>
        <source>Very loose</source>
        <translation>Muy suelta</translation>
    </message>
    <message>
        <source>Flow slide</source>
        <translation>Deslizamiento por flujo</translation>
    </message>
    <message>
        <source>Dense</source>
        <translation>Densa</translation>
    </message>
    <message>
        <source>Shear failure</source>
        <translation>Falla por corte</translation>
    </message>
    <message>
        <source>Very dense</source>
        <translation>Muy densa</translation>
    </message>
</context>
<context>
    <name>Refusal</name>
    <message>
        <source>%1 %2 is less than %3 %4: the diameter of a coarser fraction cannot be smaller than that of a finer one.</source>
        <translation>%1 %2 es menor que %3 %4: el diámetro de una fracción más gruesa no puede ser menor que el de una más fina.</translation>
    </message>
    <message>
        <source>%1 %2 is not less than the river&apos;s %3 %4: the structure would close the whole river.</source>
        <translation>%1 %2 no es menor que %3 %4 del río: la estructura cerraría todo el río.</translation>
    </message>
    <message>
        <source>%1 %2: at least %3, %4</source>
        <translation>%1 %2: al menos %3, %4</translation>
    </message>
    <message>
        <source>%1 %2: at most %3, %4</source>
        <translation>%1 %2: como máximo %3, %4</translation>
    </message>
    <message>
        <source>%1 %2: less than %3, %4</source>
        <translation>%1 %2: menos que %3, %4</translation>
    </message>
    <message>
        <source>%1 %2: more than %3, %4</source>
        <translation>%1 %2: más que %3, %4</translation>
    </message>
    <message>
        <source>%1 is not a number here: type a decimal point, as in %2.</source>
        <translation>%1 no es un número aquí: escriba un punto decimal, como en %2.</translation>
    </message>
    <message>
        <source>%1 %2 is not a whole number.</source>
        <translation>%1 %2 no es un número entero.</translation>
    </message>
    <message>
        <source>The value entered is not valid.</source>
        <translation>El valor ingresado no es válido.</translation>
    </message>
    <message>
        <source>Only non-cohesive sediment is considered (d50 &gt; 62 µm)</source>
        <translation>Solo se considera sedimento no cohesivo (d50 &gt; 62 micr)</translation>
    </message>
</context>
<context>
    <name>Report</name>
    <message>
        <source>implausible</source>
        <translation>inverosímil</translation>
    </message>
    <message>
        <source>Project: %1</source>
        <translation>Proyecto: %1</translation>
    </message>
    <message>
        <source>Structure: %1</source>
        <translation>Estructura: %1</translation>
    </message>
    <message>
        <source>Engineer: %1</source>
        <translation>Ingeniero: %1</translation>
    </message>
    <message>
        <source>Checker: %1</source>
        <translation>Revisor: %1</translation>
    </message>
    <message>
        <source>not computed</source>
        <translation>no calculado</translation>
    </message>
    <message>
        <source>Global Data</source>
        <translation>Datos globales</translation>
    </message>
    <message>
        <source>Local Data</source>
        <translation>Datos locales</translation>
    </message>
    <message>
        <source>Structure Data</source>
        <translation>Datos de la estructura</translation>
    </message>
    <message>
        <source>Complementary Data</source>
        <translation>Datos complementarios</translation>
    </message>
    <message>
        <source>Results</source>
        <translation>Resultados</translation>
    </message>
    <message>
        <source>Observations</source>
        <translation>Observaciones</translation>
    </message>
    <message>
        <source>Graphic</source>
        <translation>Gráfico</translation>
    </message>
    <message>
        <source>Calculation details</source>
        <translation>Detalles del cálculo</translation>
    </message>
    <message>
        <source>No scour-time curve was drawn in this calculation.</source>
        <translation>En este cálculo no se trazó ninguna curva de socavación en el tiempo.</translation>
    </message>
    <message>
        <source>%1 (continued)</source>
        <translation>%1 (continuación)</translation>
    </message>
    <message>
        <source>Flow and sediment fundamentals</source>
        <translation>Fundamentos del flujo y del sedimento</translation>
    </message>
    <message>
        <source>Model problem</source>
        <translation>Problema modelo</translation>
    </message>
    <message>
        <source>Formulae evaluated</source>
        <translation>Fórmulas evaluadas</translation>
    </message>
    <message>
        <source>Validity and plausibility</source>
        <translation>Validez y verosimilitud</translation>
    </message>
    <message>
        <source>page %1 of %2</source>
        <translation>página %1 de %2</translation>
    </message>
</context>
<context>
    <name>Results</name>
    <message>
        <source>Live bed</source>
        <translation>Lecho móvil</translation>
    </message>
    <message>
        <source>Clear water</source>
        <translation>Agua clara</translation>
    </message>
    <message>
        <source>Critical mobility factor (Shields)</source>
        <translation>Factor de movilidad crítico (Shields)</translation>
    </message>
    <message>
        <source>Mobility factor (Shields)</source>
        <translation>Factor de movilidad (Shields)</translation>
    </message>
    <message>
        <source>Transport condition</source>
        <translation>Condición de transporte</translation>
    </message>
    <message>
        <source>Critical erosion velocity</source>
        <translation>Velocidad crítica de erosión</translation>
    </message>
    <message>
        <source>Turbulence intensity</source>
        <translation>Intensidad de turbulencia</translation>
    </message>
    <message>
        <source>Equilibrium max. scour depth (%1)</source>
        <translation>Prof. máx. de socavación de equilibrio (%1)</translation>
    </message>
    <message>
        <source>Critical failure length (%1)</source>
        <translation>Longitud crítica de falla (%1)</translation>
    </message>
    <message>
        <source>Effective total solid discharge</source>
        <translation>Caudal sólido total efectivo</translation>
    </message>
    <message>
        <source>Critical failure length</source>
        <translation>Longitud crítica de falla</translation>
    </message>
    <message>
        <source>Upstream scour slope</source>
        <translation>Talud de socavación aguas arriba</translation>
    </message>
    <message>
        <source>null</source>
        <translation>nulo</translation>
    </message>
</context>
<context>
    <name>SaveFile</name>
    <message>
        <source>The file %1 could not be saved: %2</source>
        <translation>No se pudo guardar el archivo %1: %2</translation>
    </message>
    <message>
        <source>writing failed</source>
        <translation>falló la escritura</translation>
    </message>
</context>
<context>
    <name>StudyTab</name>
    <message>
        <source>Input</source>
        <translation>Dato</translation>
    </message>
    <message>
        <source>Value</source>
        <translation>Valor</translation>
    </message>
    <message>
        <source>Distribution</source>
        <translation>Distribución</translation>
    </message>
    <message>
        <source>Low</source>
        <translation>Mínimo</translation>
    </message>
    <message>
        <source>High</source>
        <translation>Máximo</translation>
    </message>
    <message>
        <source>Samples</source>
        <translation>Muestras</translation>
    </message>
    <message>
        <source>Seed</source>
        <translation>Semilla</translation>
    </message>
    <message>
        <source>Formula</source>
        <translation>Fórmula</translation>
    </message>
    <message>
        <source> after %1 of %2 samples</source>
        <translation> tras %1 de %2 muestras</translation>
    </message>
    <message>
        <source>Monte Carlo of %1 samples in %2.</source>
        <translation>Monte Carlo de %1 muestras en %2.</translation>
    </message>
    <message>
        <source>Depth of %1, %2 samples</source>
        <translation>Profundidad de %1, %2 muestras</translation>
    </message>
    <message>
        <source>Scour depth [m]</source>
        <translation>Profundidad de erosión [m]</translation>
    </message>
    <message>
        <source>Calculation: %1</source>
        <translation>Cálculo: %1</translation>
    </message>
    <message>
        <source>Monte Carlo</source>
        <translation>Monte Carlo</translation>
    </message>
    <message>
        <source>from</source>
        <translation>desde</translation>
    </message>
    <message>
        <source>to</source>
        <translation>hasta</translation>
    </message>
    <message>
        <source>steps</source>
        <translation>pasos</translation>
    </message>
    <message>
        <source>Sweep of %1 values in %2.</source>
        <translation>Barrido de %1 valores en %2.</translation>
    </message>
    <message>
        <source>Scour depth against %1</source>
        <translation>Profundidad de erosión según %1</translation>
    </message>
    <message>
        <source>Calculation</source>
        <translation>Cálculo</translation>
    </message>
    <message>
        <source>Value of the calculation: %1</source>
        <translation>Valor del cálculo: %1</translation>
    </message>
    <message>
        <source>Sweep</source>
        <translation>Barrido</translation>
    </message>
    <message>
        <source>Each input varied by ±</source>
        <translation>Cada dato variado en ±</translation>
    </message>
    <message>
        <source>Tornado of %1 inputs in %2.</source>
        <translation>Tornado de %1 datos en %2.</translation>
    </message>
    <message>
        <source>Change of the depth of %1 with each input ±%2</source>
        <translation>Cambio de la profundidad de %1 con cada dato ±%2</translation>
    </message>
    <message>
        <source>The calculation itself stops: %1</source>
        <translation>El cálculo mismo se detiene: %1</translation>
    </message>
    <message>
        <source>Change in depth [m]</source>
        <translation>Cambio de profundidad [m]</translation>
    </message>
    <message>
        <source>No input changes the depth of %1</source>
        <translation>Ningún dato cambia la profundidad de %1</translation>
    </message>
    <message>
        <source>Tornado</source>
        <translation>Tornado</translation>
    </message>
</context>
<context>
    <name>TMainForm</name>
    <message>
        <source>OSKA - TALDOR - PALUX S.A.</source>
        <translation>OSKA - TALDOR - PALUX S.A.</translation>
    </message>
    <message>
        <source>&amp;New</source>
        <translation>&amp;Nuevo</translation>
    </message>
    <message>
        <source>New|Create a new file</source>
        <translation>Nuevo|Crear un archivo nuevo</translation>
    </message>
    <message>
        <source>&amp;Open</source>
        <translation>&amp;Abrir</translation>
    </message>
    <message>
        <source>Open|Open a file</source>
        <translation>Abrir|Abrir un archivo</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>&amp;Salir</translation>
    </message>
    <message>
        <source>Exit|Exit application</source>
        <translation>Salir|Salir de la aplicación</translation>
    </message>
    <message>
        <source>&amp;About...</source>
        <translation>&amp;Acerca de...</translation>
    </message>
    <message>
        <source>About|Program name, version and maker</source>
        <translation>Acerca de|Nombre, versión y autor del programa</translation>
    </message>
    <message>
        <source>&amp;Cascade</source>
        <translation>&amp;Cascada</translation>
    </message>
    <message>
        <source>Cascade</source>
        <translation>Cascada</translation>
    </message>
    <message>
        <source>Tile &amp;Horizontally</source>
        <translation>Mosaico &amp;horizontal</translation>
    </message>
    <message>
        <source>Tile Horizontally</source>
        <translation>Mosaico horizontal</translation>
    </message>
    <message>
        <source>Tile &amp;Vertically</source>
        <translation>Mosaico &amp;vertical</translation>
    </message>
    <message>
        <source>Tile Vertically</source>
        <translation>Mosaico vertical</translation>
    </message>
    <message>
        <source>&amp;Description</source>
        <translation>&amp;Descripción</translation>
    </message>
    <message>
        <source>Description|Description of the calculation methodology</source>
        <translation>Descripción|Descripción de la metodología de cálculo</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Archivo</translation>
    </message>
    <message>
        <source>File related commands</source>
        <translation>Comandos de archivo</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>A&amp;yuda</translation>
    </message>
    <message>
        <source>Help topics</source>
        <translation>Temas de ayuda</translation>
    </message>
    <message>
        <source>&amp;Language</source>
        <translation>&amp;Idioma</translation>
    </message>
    <message>
        <source>Language|The language of the program&apos;s windows</source>
        <translation>Idioma|El idioma de las ventanas del programa</translation>
    </message>
    <message>
        <source>Tool bar</source>
        <translation>Barra de herramientas</translation>
    </message>
    <message>
        <source>The language cannot be changed: %1</source>
        <translation>No se puede cambiar el idioma: %1</translation>
    </message>
    <message>
        <source>The file %1 cannot be read: %2</source>
        <translation>No se puede leer el archivo %1: %2</translation>
    </message>
    <message>
        <source>The file %1 is not a taldor case: it is far too large for one.</source>
        <translation>El archivo %1 no es un caso de taldor: es demasiado grande para serlo.</translation>
    </message>
    <message>
        <source>The file %1 cannot be opened: %2</source>
        <translation>No se puede abrir el archivo %1: %2</translation>
    </message>
    <message>
        <source>The file %1 is not a taldor case: %2</source>
        <translation>El archivo %1 no es un caso de taldor: %2</translation>
    </message>
    <message>
        <source>%1 - library %2</source>
        <translation>%1 - biblioteca %2</translation>
    </message>
    <message>
        <source>%1 - library %2 (read-only)</source>
        <translation>%1 - biblioteca %2 (solo lectura)</translation>
    </message>
    <message>
        <source>The file %1 cannot be opened: its value &quot;%2&quot; for the box &quot;%3&quot; is refused. %4</source>
        <translation>El archivo %1 no se puede abrir: su valor &quot;%2&quot; para la casilla &quot;%3&quot; no se acepta. %4</translation>
    </message>
    <message>
        <source>New &amp;bridge crossing</source>
        <translation>Nuevo cruce de &amp;puente</translation>
    </message>
    <message>
        <source>New bridge crossing|Total scour at the piers and abutments of a bridge</source>
        <translation>Nuevo cruce de puente|Socavación total en las pilas y estribos de un puente</translation>
    </message>
    <message>
        <source>The file %1 is not a taldor crossing: %2</source>
        <translation>El archivo %1 no es un cruce de taldor: %2</translation>
    </message>
</context>
<context>
    <name>TfrmAbrir</name>
    <message>
        <source>The name cannot be changed: %1</source>
        <translation>No se puede cambiar el nombre: %1</translation>
    </message>
    <message>
        <source>Open calculations</source>
        <translation>frmAbrir</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Abrir</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>All</source>
        <translation>Todos</translation>
    </message>
    <message>
        <source>No library of calculations is in use.</source>
        <translation>No hay ninguna biblioteca de cálculos en uso.</translation>
    </message>
    <message>
        <source>The library %1 cannot be read: %2</source>
        <translation>No se puede leer la biblioteca %1: %2</translation>
    </message>
    <message>
        <source>The calculation &quot;%1&quot; cannot be opened: %2</source>
        <translation>No se puede abrir el cálculo &quot;%1&quot;: %2</translation>
    </message>
    <message>
        <source>Delete the calculation &quot;%1&quot; from the library?</source>
        <translation>¿Borrar el cálculo &quot;%1&quot; de la biblioteca?</translation>
    </message>
    <message>
        <source>Delete the %1 selected calculations from the library?</source>
        <translation>¿Borrar de la biblioteca los %1 cálculos seleccionados?</translation>
    </message>
    <message>
        <source>The calculations cannot be deleted: %1</source>
        <translation>No se pueden borrar los cálculos: %1</translation>
    </message>
    <message>
        <source>Library: %1</source>
        <translation>Biblioteca: %1</translation>
    </message>
    <message>
        <source>Library: %1 (read-only)</source>
        <translation>Biblioteca: %1 (solo lectura)</translation>
    </message>
    <message>
        <source>Search the names and observations</source>
        <translation>Buscar en los nombres y las observaciones</translation>
    </message>
    <message>
        <source>Saved by:</source>
        <translation>Guardado por:</translation>
    </message>
    <message>
        <source>Everyone</source>
        <translation>Todos</translation>
    </message>
    <message>
        <source>Kind:</source>
        <translation>Tipo:</translation>
    </message>
    <message>
        <source>All kinds</source>
        <translation>Todos los tipos</translation>
    </message>
    <message>
        <source>Calculations</source>
        <translation>Cálculos</translation>
    </message>
    <message>
        <source>Bridge crossings</source>
        <translation>Cruces de puente</translation>
    </message>
</context>
<context>
    <name>TfrmIntro</name>
    <message>
        <source>OSKA - TALDOR - PALUX S.A.</source>
        <translation>OSKA - TALDOR - PALUX S.A.</translation>
    </message>
    <message>
        <source>PALUX Consulting Information System</source>
        <translation>Sistema de Información de Consultoría PALUX</translation>
    </message>
    <message>
        <source>Module to calculate Local Scour due to Hydraulic Structures in Water Currents</source>
        <translation>Módulo de cálculo de la erosión local debida a estructuras hidráulicas en corrientes de agua</translation>
    </message>
    <message>
        <source>Version %1-e</source>
        <translation>Versión %1-e</translation>
    </message>
    <message>
        <source>Year 2004</source>
        <translation>Año 2004</translation>
    </message>
    <message>
        <source>PALUX S.A. is a firm which specializes in execution of Projects and Works for Erosion Control and Environment Restoration</source>
        <translation>PALUX S.A. es una empresa especializada en la ejecución de proyectos y obras de control de erosión y restauración ambiental</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>Aceptar</translation>
    </message>
</context>
<context>
    <name>TfrmObservaciones</name>
    <message>
        <source>&amp;Project:</source>
        <translation>&amp;Proyecto:</translation>
    </message>
    <message>
        <source>&amp;Structure:</source>
        <translation>&amp;Estructura:</translation>
    </message>
    <message>
        <source>&amp;Engineer:</source>
        <translation>&amp;Ingeniero:</translation>
    </message>
    <message>
        <source>C&amp;hecker:</source>
        <translation>Re&amp;visor:</translation>
    </message>
    <message>
        <source>&amp;Observations:</source>
        <translation>&amp;Observaciones:</translation>
    </message>
</context>
<context>
    <name>TfrmProbDesc</name>
    <message>
        <source>Description of the calculation methodology</source>
        <translation>Descripción de la metodología de cálculo</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Archivo</translation>
    </message>
    <message>
        <source>File related commands</source>
        <translation>Comandos de archivo</translation>
    </message>
    <message>
        <source>&amp;New</source>
        <translation>&amp;Nuevo</translation>
    </message>
    <message>
        <source>New|Create a new file</source>
        <translation>Nuevo|Crear un archivo nuevo</translation>
    </message>
    <message>
        <source>&amp;Open</source>
        <translation>&amp;Abrir</translation>
    </message>
    <message>
        <source>Open|Open a file</source>
        <translation>Abrir|Abrir un archivo</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>&amp;Cerrar</translation>
    </message>
    <message>
        <source>Close|Close this window</source>
        <translation>Cerrar|Cerrar esta ventana</translation>
    </message>
    <message>
        <source>&amp;Exit</source>
        <translation>&amp;Salir</translation>
    </message>
    <message>
        <source>Exit|Exit application</source>
        <translation>Salir|Salir de la aplicación</translation>
    </message>
    <message>
        <source>&amp;Window</source>
        <translation>&amp;Ventana</translation>
    </message>
    <message>
        <source>Window related commands</source>
        <translation>Comandos de ventana</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>A&amp;yuda</translation>
    </message>
    <message>
        <source>Help topics</source>
        <translation>Temas de ayuda</translation>
    </message>
    <message>
        <source>About...</source>
        <translation>Acerca de...</translation>
    </message>
    <message>
        <source>&amp;Description</source>
        <translation>&amp;Descripción</translation>
    </message>
</context>
<context>
    <name>TfrmProbTipo</name>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Archivo</translation>
    </message>
    <message>
        <source>File related commands</source>
        <translation>Comandos de archivo</translation>
    </message>
    <message>
        <source>&amp;New</source>
        <translation>&amp;Nuevo</translation>
    </message>
    <message>
        <source>&amp;Open</source>
        <translation>&amp;Abrir</translation>
    </message>
    <message>
        <source>&amp;Save</source>
        <translation>&amp;Guardar</translation>
    </message>
    <message>
        <source>Save &amp;As…</source>
        <translation>Guardar &amp;como…</translation>
    </message>
    <message>
        <source>&amp;Export…</source>
        <translation>&amp;Exportar…</translation>
    </message>
    <message>
        <source>&amp;Import…</source>
        <translation>&amp;Importar…</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>&amp;Cerrar</translation>
    </message>
    <message>
        <source>&amp;Exit</source>
        <translation>&amp;Salir</translation>
    </message>
    <message>
        <source>&amp;Window</source>
        <translation>&amp;Ventana</translation>
    </message>
    <message>
        <source>Window related commands</source>
        <translation>Comandos de ventana</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>A&amp;yuda</translation>
    </message>
    <message>
        <source>Help topics</source>
        <translation>Temas de ayuda</translation>
    </message>
    <message>
        <source>About...</source>
        <translation>Acerca de...</translation>
    </message>
    <message>
        <source>&amp;Description</source>
        <translation>&amp;Descripción</translation>
    </message>
</context>
<context>
    <name>TfrmReporte</name>
    <message>
        <source>Report</source>
        <translation>Informe</translation>
    </message>
</context>
<context>
    <name>Validity</name>
    <message>
        <source>inside the calibration range</source>
        <translation>dentro del rango de calibración</translation>
    </message>
    <message>
        <source>inside the validation range only</source>
        <translation>solo dentro del rango de validación</translation>
    </message>
    <message>
        <source>outside both ranges</source>
        <translation>fuera de ambos rangos</translation>
    </message>
    <message>
        <source>%1 %2 %3: %4</source>
        <translation>%1 %2 %3: %4</translation>
    </message>
    <message>
        <source>, %1 x above %2</source>
        <translation>, %1 x por encima de %2</translation>
    </message>
    <message>
        <source>, %1 x below %2</source>
        <translation>, %1 x por debajo de %2</translation>
    </message>
    <message>
        <source>, below %1</source>
        <translation>, por debajo de %1</translation>
    </message>
    <message>
        <source> (calibration %1, validation %2 %3</source>
        <translation> (calibración %1, validación %2 %3</translation>
    </message>
    <message>
        <source>; the sheet prints %1</source>
        <translation>; la hoja indica %1</translation>
    </message>
</context>
<context>
    <name>WizardPages</name>
    <message>
        <source>Dominant phenomenon</source>
        <translation>Fenómeno dominante</translation>
    </message>
    <message>
        <source>vertical contraction/expansion</source>
        <translation>contracción/expansión vertical</translation>
    </message>
    <message>
        <source>horizontal contraction/expansion</source>
        <translation>contracción/expansión horizontal</translation>
    </message>
    <message>
        <source>vertical and horizontal contraction/expansion</source>
        <translation>contracción/expansión vertical y horizontal</translation>
    </message>
    <message>
        <source>Obstacle</source>
        <translation>Obstáculo</translation>
    </message>
    <message>
        <source>at the bottom</source>
        <translation>en el fondo</translation>
    </message>
    <message>
        <source>at the surface</source>
        <translation>en la superficie</translation>
    </message>
    <message>
        <source>on margin</source>
        <translation>en la margen</translation>
    </message>
    <message>
        <source>interior</source>
        <translation>interior</translation>
    </message>
    <message>
        <source>on surface and margin</source>
        <translation>en la superficie y en la margen</translation>
    </message>
    <message>
        <source>on bottom and margin</source>
        <translation>en el fondo y en la margen</translation>
    </message>
    <message>
        <source>Jet</source>
        <translation>Chorro</translation>
    </message>
    <message>
        <source>impacts on free surface</source>
        <translation>incide sobre la superficie libre</translation>
    </message>
    <message>
        <source>slides on step</source>
        <translation>desliza sobre el escalón</translation>
    </message>
    <message>
        <source> — used by %1</source>
        <translation> — la usan %1</translation>
    </message>
    <message>
        <source>Unit %1; accepts %2</source>
        <translation>Unidad %1; acepta %2</translation>
    </message>
    <message>
        <source>Global Data</source>
        <translation>Datos globales</translation>
    </message>
    <message>
        <source>Local Data</source>
        <translation>Datos locales</translation>
    </message>
    <message>
        <source>Type of obstacle</source>
        <translation>Tipo de obstáculo</translation>
    </message>
    <message>
        <source>Structure Data</source>
        <translation>Datos de la estructura</translation>
    </message>
    <message>
        <source>Continue</source>
        <translation>Continuar</translation>
    </message>
    <message>
        <source>Complementary Data</source>
        <translation>Datos complementarios</translation>
    </message>
    <message>
        <source>Calculation</source>
        <translation>Cálculo</translation>
    </message>
    <message>
        <source>%1 (%2 or %3)</source>
        <translation>%1 (%2 o %3)</translation>
    </message>
    <message>
        <source>Category</source>
        <translation>Categoría</translation>
    </message>
    <message>
        <source>Parameter</source>
        <translation>Parámetro</translation>
    </message>
    <message>
        <source>Value</source>
        <translation>Valor</translation>
    </message>
    <message>
        <source>Units</source>
        <translation>Unidades</translation>
    </message>
    <message>
        <source>Active formulae</source>
        <translation>Fórmulas activas</translation>
    </message>
    <message>
        <source>Results</source>
        <translation>Resultados</translation>
    </message>
    <message>
        <source>Graphic</source>
        <translation>Gráfico</translation>
    </message>
</context>
<context>
    <name>taldor-calc</name>
    <message>
        <source>usage: taldor-calc [--series] [--lang LANG] [FILE]
       taldor-calc --help | --version
Reads one JSON object per line from FILE, or standard input when FILE is absent or &quot;-&quot;,
and writes one JSON object per non-blank line: the problem code, the messages shown, the
problem state, the formula slots, the chart series and the Results rows. A line whose
object has the key &quot;crossing&quot; is a bridge crossing, answered with its total scour per
pier, abutment and flood event (see taldor-calc(1)).
  --series     also write every point of every series
  --lang LANG  write the texts in LANG (en, es); English when absent, whatever the
               machine&apos;s locale
  -h, --help   show this help and exit
  --version    show the program&apos;s version and exit
</source>
        <translation>uso: taldor-calc [--series] [--lang IDIOMA] [ARCHIVO]
     taldor-calc --help | --version
Lee un objeto JSON por línea de ARCHIVO, o de la entrada estándar cuando falta ARCHIVO o es
&quot;-&quot;, y escribe un objeto JSON por cada línea no vacía: el código del problema, los mensajes
mostrados, el estado del problema, las casillas de fórmulas, las series del gráfico y las
filas de Resultados. Una línea cuyo objeto tiene la clave &quot;crossing&quot; es un cruce de puente,
que se responde con su socavación total por pila, estribo y crecida (ver taldor-calc(1)).
  --series       escribe además cada punto de cada serie
  --lang IDIOMA  escribe los textos en IDIOMA (en, es); en inglés si falta, sea cual sea la
                 configuración regional de la máquina
  -h, --help     muestra esta ayuda y termina
  --version      muestra la versión del programa y termina
</translation>
    </message>
</context>
<context>
    <name>taldor-study</name>
    <message>
        <source>usage: taldor-study [--threads N] [--no-header | --header-only] [--lang LANG] STUDY [FILE]
       taldor-study --help | --version
STUDY is a JSON file describing a sweep, tornado or Monte Carlo study; FILE holds one case
per line (the objects taldor-calc reads, with an optional &quot;name&quot;), standard input when
FILE is absent or &quot;-&quot;. Writes the study&apos;s CSV rows for each case, in input order.
  --threads N    worker threads per case (default: the processor count); the numbers do
                 not depend on it
  --no-header    write no CSV header (for outputs to be joined)
  --header-only  write the CSV header of the study and exit
  --lang LANG    write the texts in LANG (en, es); English when absent, whatever the
                 machine&apos;s locale
  -h, --help     show this help and exit
  --version      show the program&apos;s version and exit
</source>
        <translation>uso: taldor-study [--threads N] [--no-header | --header-only] [--lang IDIOMA] ESTUDIO [ARCHIVO]
     taldor-study --help | --version
ESTUDIO es un archivo JSON que describe un estudio de barrido, de tornado o de Monte Carlo;
ARCHIVO contiene un caso por línea (los objetos que lee taldor-calc, con un &quot;name&quot;
opcional), o la entrada estándar cuando falta ARCHIVO o es &quot;-&quot;. Escribe las filas CSV del
estudio de cada caso, en el orden de entrada.
  --threads N    hilos de trabajo por caso (por defecto: el número de procesadores); los
                 números no dependen de ello
  --no-header    no escribe la cabecera CSV (para unir salidas)
  --header-only  escribe la cabecera CSV del estudio y termina
  --lang IDIOMA  escribe los textos en IDIOMA (en, es); en inglés si falta, sea cual sea la
                 configuración regional de la máquina
  -h, --help     muestra esta ayuda y termina
  --version      muestra la versión del programa y termina
</translation>
    </message>
</context>
<context>
    <name>taldor::app::CaseListModel</name>
    <message>
        <source>damaged</source>
        <translation>dañado</translation>
    </message>
    <message>
        <source>Cannot be opened: %1</source>
        <translation>No se puede abrir: %1</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Nombre</translation>
    </message>
    <message>
        <source>Model problem</source>
        <translation>Problema tipo</translation>
    </message>
    <message>
        <source>Modified</source>
        <translation>Modificado</translation>
    </message>
    <message>
        <source>Depth %1 [m]</source>
        <translation>Profundidad %1 [m]</translation>
    </message>
    <message>
        <source>Saved on %1</source>
        <translation>Guardado el %1</translation>
    </message>
    <message>
        <source>Saved by %1 on %2</source>
        <translation>Guardado por %1 el %2</translation>
    </message>
    <message>
        <source>Saved by</source>
        <translation>Guardado por</translation>
    </message>
    <message>
        <source>%1 [m]</source>
        <translation>%1 [m]</translation>
    </message>
    <message>
        <source>Bridge crossing</source>
        <translation>Cruce de puente</translation>
    </message>
    <message>
        <source>Calculation</source>
        <translation>Cálculo</translation>
    </message>
    <message>
        <source>Kind</source>
        <translation>Tipo</translation>
    </message>
</context>
<context>
    <name>taldor::output::ResultsPageView</name>
    <message>
        <source>Parameter</source>
        <translation>Parámetro</translation>
    </message>
    <message>
        <source>Value</source>
        <translation>Valor</translation>
    </message>
    <message>
        <source>Units</source>
        <translation>Unidades</translation>
    </message>
    <message>
        <source>Report</source>
        <translation>Informe</translation>
    </message>
    <message>
        <source>Image</source>
        <translation>Imagen</translation>
    </message>
    <message>
        <source>Limiting slopes for mechanical stability</source>
        <translation>Pendientes límite para la estabilidad mecánica</translation>
    </message>
    <message>
        <source>Study…</source>
        <translation>Estudio…</translation>
    </message>
    <message>
        <source>Sweep, tornado and Monte Carlo studies of the depths</source>
        <translation>Estudios de barrido, tornado y Monte Carlo de las profundidades</translation>
    </message>
    <message>
        <source>Save as CSV…</source>
        <translation>Guardar como CSV…</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Copiar</translation>
    </message>
    <message>
        <source>Formula</source>
        <translation>Fórmula</translation>
    </message>
    <message>
        <source>Calibration</source>
        <translation>Calibración</translation>
    </message>
    <message>
        <source>Validation</source>
        <translation>Validación</translation>
    </message>
    <message>
        <source>Verdict</source>
        <translation>Dictamen</translation>
    </message>
    <message>
        <source>validation only</source>
        <translation>solo validación</translation>
    </message>
    <message>
        <source>outside both</source>
        <translation>fuera de ambos</translation>
    </message>
    <message>
        <source>%1, %2 x above %3</source>
        <translation>%1, %2 x por encima de %3</translation>
    </message>
    <message>
        <source>%1, %2 x below %3</source>
        <translation>%1, %2 x por debajo de %3</translation>
    </message>
    <message>
        <source>%1, below %2</source>
        <translation>%1, por debajo de %2</translation>
    </message>
    <message>
        <source>%1: the sheet prints %2, read as %3.</source>
        <translation>%1: la hoja imprime %2, leído como %3.</translation>
    </message>
    <message>
        <source>Data ranges of the formulae: %1 value(s) outside the calibration range, marked beside the depths.</source>
        <translation>Rangos de datos de las fórmulas: %1 valor(es) fuera del rango de calibración, marcados junto a las profundidades.</translation>
    </message>
    <message>
        <source>Save as CSV</source>
        <translation>Guardar como CSV</translation>
    </message>
    <message>
        <source>CSV file (*.csv)</source>
        <translation>Archivo CSV (*.csv)</translation>
    </message>
</context>
<context>
    <name>taldor::output::ScourChart</name>
    <message>
        <source>Logarithmic time axis</source>
        <translation>Eje de tiempo logarítmico</translation>
    </message>
    <message>
        <source>Reset view</source>
        <translation>Vista inicial</translation>
    </message>
    <message>
        <source>Shows the whole of every curve again after a zoom</source>
        <translation>Muestra de nuevo todas las curvas enteras después de un zoom</translation>
    </message>
    <message>
        <source>Save image…</source>
        <translation>Guardar imagen…</translation>
    </message>
    <message>
        <source>Save data…</source>
        <translation>Guardar datos…</translation>
    </message>
    <message>
        <source>Save data</source>
        <translation>Guardar datos</translation>
    </message>
    <message>
        <source>CSV file (*.csv)</source>
        <translation>Archivo CSV (*.csv)</translation>
    </message>
    <message>
        <source>Instantaneous scour depth</source>
        <translation>Profundidad de erosión instantánea</translation>
    </message>
</context>
<context>
    <name>taldor::output::ScourPlot</name>
    <message>
        <source>Instantaneous scour depth</source>
        <translation>Profundidad de erosión instantánea</translation>
    </message>
    <message>
        <source>Time (hrs)</source>
        <translation>Tiempo (h)</translation>
    </message>
    <message>
        <source>Maximum scour depth (m)</source>
        <translation>Erosión máxima (m)</translation>
    </message>
</context>
<context>
    <name>taldor::output::StudyDialog</name>
    <message>
        <source>Study of the depths</source>
        <translation>Estudio de las profundidades</translation>
    </message>
    <message>
        <source>Run</source>
        <translation>Ejecutar</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>Save table…</source>
        <translation>Guardar tabla…</translation>
    </message>
    <message>
        <source>Save image…</source>
        <translation>Guardar imagen…</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Cerrar</translation>
    </message>
    <message>
        <source>Running…</source>
        <translation>En ejecución…</translation>
    </message>
    <message>
        <source>Cancelled%1; nothing is shown.</source>
        <translation>Cancelado%1; no se muestra nada.</translation>
    </message>
    <message>
        <source>Save table</source>
        <translation>Guardar tabla</translation>
    </message>
    <message>
        <source>CSV file (*.csv)</source>
        <translation>Archivo CSV (*.csv)</translation>
    </message>
</context>
<context>
    <name>taldor::output::TfrmObservaciones</name>
    <message>
        <source>Write Observations</source>
        <translation>Escribir observaciones</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>Aceptar</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
</context>
<context>
    <name>taldor::reference::PickerDialog</name>
    <message>
        <source>OK</source>
        <translation>Aceptar</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
</context>
<context>
    <name>taldor::reference::RangeSheet</name>
    <message>
        <source>OK</source>
        <translation>Aceptar</translation>
    </message>
</context>
</TS>
