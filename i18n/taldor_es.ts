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
</context>
<context>
    <name>Report</name>
    <message>
        <source>implausible</source>
        <translation>inverosímil</translation>
    </message>
</context>
<context>
    <name>TMainForm</name>
    <message>
        <source>New &amp;bridge crossing</source>
        <translation>Nuevo cruce de &amp;puente</translation>
    </message>
    <message>
        <source>New bridge crossing|Total scour at the piers and abutments of a bridge</source>
        <translation>Nuevo cruce de puente|Socavación total en las pilas y estribos de un puente</translation>
    </message>
    <message>
        <source>The file %1 cannot be opened: %2</source>
        <translation>El archivo %1 no se puede abrir: %2</translation>
    </message>
    <message>
        <source>The file %1 is not a taldor crossing: %2</source>
        <translation>El archivo %1 no es un cruce de taldor: %2</translation>
    </message>
</context>
</TS>
